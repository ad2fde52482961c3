/*
 * Checks what the canvas and the overlay draw, by capturing frames and comparing pixels. The
 * fixture turns graphics on and lays a black backdrop under the rest, so a pixel that nothing
 * covers is black. Some tests compare single pixels, one compares whole frames, and others also
 * save screenshots of a gallery of widgets and of a console at two screen sizes. A change of the
 * screen size takes effect in the frame that is captured after it.
 */
#include "base/format.hpp"
#include "engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/graphics/canvas_mesh.hpp"
#include "engine/canvas/text/font.hpp"
#include "engine/canvas/text/glyph_atlas.hpp"
#include "engine/canvas/widget_gallery.hpp"
#include "engine/canvas/widget_group.hpp"
#include "support/screenshots.hpp"

namespace quarne::engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

class CanvasDrawing : public CanvasFixture {
protected:
    CanvasDrawing() {
        tests::EnableGraphics(engine);
        root.AddChild<CanvasImage>("Backdrop", Black).GetRect().Stretch();
    }

    /// Pixels count from the bottom left corner here, as on the canvas.
    void ExpectColors(std::initializer_list<std::pair<Int2, Color>> expected) {
        const auto frame = tests::CaptureFrame(engine);
        for (const auto& [pixel, color] : expected) {
            // The rows of a frame count from the top, so y = 120 on a screen of 720 is row 599.
            EXPECT_LT(tests::ColorDistance(frame.At(pixel.x, frame.Size.y - 1 - pixel.y), color), 0.02f)
                << "at " << pixel.x << ", " << pixel.y;
        }
    }
};

TEST_F(CanvasDrawing, EdgesOutlinesShadowsMasksAndFadesLandOnTheirPixels) {
    // The left edge at 100.3 must land on a whole pixel: red begins at 100, and the outline takes
    // pixel 99 alone. The shadow lies 8 lower than the box, so it reaches down to row 92.
    auto& box = AddBox("Box", {{100.3f, 100}, {50, 50}}, Red);
    box.SetOutline(Green);
    box.SetShadow(White, {0, -8});
    // The mask ends before pixel 350 although its child is 500 wide. The group halves the white
    // child over black, which gives the grey.
    auto& mask = AddBox("Mask", {{300, 100}, {50, 50}}, Transparent).GetRect().ClipChildren().Object();
    mask.AddChild<CanvasImage>("Large").GetRect().SetSize(Vec2(500));
    mask.Add<WidgetGroup>().SetAlpha(0.5f);
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    ExpectColors({{{98, 120}, Black},
                  {{99, 120}, Green},
                  {{100, 120}, Red},
                  {{120, 92}, White},
                  {{120, 91}, Black},
                  {{349, 120}, grey},
                  {{350, 120}, Black}});

    // The child turns but the mask does not, so the cut stays upright at 350. The new colour shows
    // that a canvas already drawn once is updated.
    mask.FindChild("Large")->SetLocalRotation(AxisRotation(30, Forward));
    box.SetColor(Green);
    ExpectColors({{{100, 120}, Green}, {{349, 120}, grey}, {{350, 120}, Black}});
}

TEST_F(CanvasDrawing, PicturesStandUprightAndKeepTheirAreaFillAndAspect) {
    auto picture = Image::Filled({8, 8}, Green);
    // The first 32 of 64 pixels are the upper four rows, so red belongs on top.
    std::fill_n(picture.Pixels.begin(), 32, ToPixel(Red));
    const auto redOverGreen = std::make_shared<Texture>("Halves", picture);

    auto& sprite = AddBox("Sprite", {{0, 0}, {200, 100}});
    sprite.SetSprite(std::make_shared<Sprite>(Sprite{"Halves", redOverGreen}));
    // A square picture in a box of 200 x 100 keeps 100 x 100 in the middle, from x = 50 to 150.
    // Pixel 40 therefore stays black.
    sprite.SetPreserveAspect(true);
    auto& lowerPart = AddBox("Part", {{300, 0}, {100, 100}});
    // The area counts from the bottom, so its lowest quarter is all green. Half the fill then
    // draws only x = 300 to 350.
    lowerPart.SetTexture(redOverGreen, {{0, 0}, {1, 0.25f}});
    lowerPart.SetFill(0.5f);
    ExpectColors({{{100, 90}, Red}, {{100, 10}, Green}, {{40, 50}, Black}, {{340, 90}, Green}, {{360, 90}, Black}});
}

TEST_F(CanvasDrawing, TextIsDrawnAtTheScreensResolutionAndSurvivesAFullAtlas) {
    // Twice the reference size, so the box of 80 units covers the 160 pixels scanned below.
    engine.Service<Screen>().Size = {2560, 1440};
    root.AddChild<Text>("Letter", "H", TextStyle{.Size = 60, .Bold = true})
        .GetRect()
        .Place(Align::TopLeft, {}, Vec2(80));
    const auto frame = tests::CaptureFrame(engine);
    int solid = 0;
    int blurred = 0;
    // One row across the letter: 255 counts as solid, and a value between 0 and 255 as a softened
    // edge. Glyphs made for the smaller size and stretched would soften more pixels.
    for (int x = 0; x < 160; ++x) {
        solid += frame.At(x, 50).r == 255;
        blurred += frame.At(x, 50).r % 255 != 0;
    }
    EXPECT_GT(solid, 30);
    EXPECT_LE(blurred, 4) << "Each of the four edges may soften one pixel.";

    auto& atlas = engine.Service<GlyphAtlas>();
    std::uint32_t glyph = 0;
    // Asks for one new glyph after another until the atlas changes its edition. The letter must
    // then find its place again and come out exactly as before.
    for (const auto edition = atlas.Edition(); atlas.Edition() == edition;)
        atlas.Find(engine.Service<Fonts>().Face(false), ++glyph, 500, 0);
    EXPECT_TRUE(tests::CaptureFrame(engine).Pixels == frame.Pixels);
}

TEST(CanvasGallery, EveryWidgetFitsInBothLanguagesAndDrawsInFewBatches) {
    for (const bool russian : {true, false}) {
        tests::TestEngine engine;
        tests::UiDriver ui(engine);
        tests::EnableGraphics(engine);
        auto& root = engine.Create();
        const tests::WidgetGallery gallery(root, russian);
        // Selects a word in the field, so that the selection is part of the pictures.
        ui.Click("Name");
        ui.Press(Key::LeftArrow, {.Shift = true, .Ctrl = true});

        for (const Int2& size : {Int2(1280, 720), Int2(2560, 1440)}) {
            engine.Service<Screen>().Size = size;
            tests::SaveScreenshot(tests::CaptureFrame(engine),
                                  base::Format("widgets-{0}-{1}", russian ? "ru" : "en", size.y));
            EXPECT_THAT(ui.TextProblems(), testing::IsEmpty());
            EXPECT_LT(root.Get<Canvas>()->Mesh().Batches().size(), 60u);
            // Opened after the first picture, so the smaller size shows the list closed and the
            // larger one open.
            ui.Get<Dropdown>("Dropdown").Open();
        }
        EXPECT_THAT(engine.Log.Errors(), testing::IsEmpty());
    }
}

TEST_F(CanvasDrawing, TheOverlayLiesAboveTheCanvasAndGrowsWithTheScreen) {
    // A white area under the window, which the modal shade darkens to the 0.45 grey checked at (5,
    // 5).
    AddBox("Below", {{0, 0}, {1280, 720}});
    auto& console = root.Add<tests::SampleConsole>();
    console.Modal = true;
    console.Command = "/tp центр";
    for (int line = 0; line < 12; ++line)
        console.Output += "\nДлинная строка переносится по словам, and so does a long line of English words, as often "
                          "as it takes to fit.";

    for (const Int2& size : {Int2(1280, 720), Int2(2560, 1440)}) {
        engine.Service<Screen>().Size = size;
        // The controls must be laid out for the new size before the position of the button is
        // read.
        engine.StepFrame();
        const Int2 button = engine.Service<Overlay>().FindControl("Send")->Position;
        // The button lies beyond x = 902 only on the larger screen, which shows that the window
        // grows.
        EXPECT_EQ(button.x > 902, size.x > 1280);
        ExpectColors({{{5, 5}, {0.45f, 0.45f, 0.45f, 1}}, {button + 4, widget_palette::SoftAccent}});
        tests::SaveScreenshot(tests::CaptureFrame(engine), base::Format("overlay-{0}", size.y));
    }
}

}  // namespace
}  // namespace quarne::engine
