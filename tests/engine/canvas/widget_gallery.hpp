/*
 * Builds two sample screens for tests: a canvas window in two columns, and a console drawn through
 * the overlay. The gallery does all its work in the constructor, adding objects below the given
 * root and keeping just the choice of language. Its static helpers make the columns, boxes and
 * buttons that the larger steps fill. The console works the other way round: it keeps its state in
 * public fields and describes its window anew on each OnOverlay call.
 */
#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout/grid_layout.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/dropdown.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/canvas/widgets/scrollbar.hpp"
#include "engine/canvas/widgets/slider.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "engine/canvas/widgets/toggle.hpp"
#include "engine/render/texture.hpp"

namespace quarne::tests {

/// One window with every widget in it.
class WidgetGallery {
public:
    WidgetGallery(engine::SceneObject& root, bool inRussian) : russian(inRussian) {
        using namespace engine;
        // Sizes and insets below are meant for this reference of 1280 by 720.
        root.Add<Canvas>(CanvasStyle{.Reference = Vec2(1280, 720), .MatchHeight = 1});
        root.AddChild<CanvasImage>("Backdrop", Color(0.07f, 0.1f, 0.15f, 1)).GetRect().Stretch();

        auto& window = root.AddChild<CanvasImage>("Window", Color(0.025f, 0.038f, 0.058f, 0.98f));
        window.GetRect().Stretch(Insets::Sides(60, 36));
        window.SetOutline({0.12f, 0.32f, 0.48f, 0.9f});
        window.SetShadow({0, 0, 0, 0.5f}, {0, -8});
        window.Object().Add<HorizontalLayout>(
            StackStyle{.Padding = Insets::All(28), .Spacing = 28, .ExpandHeight = true});

        // The left column takes the controls. The right one is filled from top to bottom, with the
        // list last because it takes the height that the others leave.
        AddControls(AddColumn(window.Object()));
        auto& right = AddColumn(window.Object());
        AddTexts(right);
        AddIcons(right);
        AddList(right);
    }

private:
    // Callers pass both wordings together, so a caption cannot be added in one language alone.
    std::string Say(const char* inRussian, const char* inEnglish) const { return russian ? inRussian : inEnglish; }

    static engine::SceneObject& AddColumn(engine::SceneObject& parent) {
        using namespace engine;
        auto& column = parent.AddChild<VerticalLayout>("Column", StackStyle{.Spacing = 12, .ExpandWidth = true});
        // Both columns ask for no minimum width and the same flexible share, so a long caption in
        // one does not take room from the other.
        return column.GetRect().Request({.MinWidth = 0, .FlexibleWidth = 1}).Object();
    }

    // Returns the object rather than the image, so that callers can put a widget component on the
    // same object. A height of 0 is for boxes whose size comes from elsewhere, such as grid cells
    // and the list area.
    static engine::SceneObject& AddBox(engine::SceneObject& parent, std::string name, float height,
                                       engine::Color color = engine::widget_palette::Body) {
        auto& box = parent.AddChild<engine::CanvasImage>(std::move(name), color);
        box.SetOutline(engine::widget_palette::Edge);
        return box.GetRect().Request({.Height = height}).Object();
    }

    // The box that carries the image also carries the Button, while the caption is a child
    // stretched over it with a margin.
    static engine::Button& AddButton(engine::SceneObject& parent, std::string caption) {
        using namespace engine;
        auto& box = AddBox(parent, "Button", 48, widget_palette::SoftAccent);
        box.AddChild<Text>("Label", std::move(caption), TextStyle{.Size = 17, .Bold = true, .Align = Align::Center})
            .GetRect()
            .Stretch(Insets::Sides(14, 5));
        return box.Add<Button>();
    }

    void AddControls(engine::SceneObject& column) const {
        using namespace engine;
        column.AddChild<Text>("Title", Say("Элементы интерфейса", "Interface widgets"),
                              TextStyle{.Size = 34, .Bold = true, .Color = widget_palette::Accent});
        // The text goes to the placeholder, so this field itself stays empty and shows its hint.
        // The next one has real content.
        AddBox(column, "Empty", 48).Add<TextField>().Placeholder().SetText(Say("Имя учётной записи", "Account name"));
        AddBox(column, "Name", 48).Add<TextField>().SetText(Say("Съешь ещё этих мягких булок", "The quick brown fox"));
        AddBox(column, "Password", 48).Add<TextField>(TextFieldStyle{.Password = true}).SetText("correct horse");

        auto& buttons = column.AddChild<HorizontalLayout>("Buttons", StackStyle{.Spacing = 12, .ExpandWidth = true});
        AddButton(buttons.Object(), Say("Войти", "Sign in"));
        AddButton(buttons.Object(), Say("Зарегистрироваться", "Create an account"));
        AddButton(buttons.Object(), Say("Недоступно", "Unavailable")).SetInteractable(false);

        auto& dropdown = AddBox(column, "Dropdown", 48).Add<Dropdown>();
        dropdown.SetOptions({Say("Низкое", "Low"), Say("Среднее", "Medium"), Say("Высокое", "High")});
        // Indices count from zero, so 1 picks the medium entry. The options must be set first for
        // the index to refer to one of them.
        dropdown.SetValue(1);
        // One toggle is on and one is off, and the same flag picks the caption.
        for (const bool on : {true, false}) {
            auto& toggle = column.AddChild<Toggle>("Toggle");
            toggle.GetRect().Request({.Height = 28});
            toggle.Background().SetOutline(widget_palette::Edge);
            toggle.Label().SetText(on ? Say("Запомнить меня", "Remember me") : Say("Во весь экран", "Full screen"));
            toggle.SetOn(on);
        }
        // The first slider keeps the default handle. The second has a thick track and an empty
        // handle size, which leaves a plain bar.
        for (const auto& style : {SliderStyle{.TrackColor = widget_palette::Edge},
                                  SliderStyle{.TrackColor = widget_palette::Edge, .TrackHeight = 18, .HandleSize{}}}) {
            auto& slider = column.AddChild<Slider>("Slider", style);
            slider.GetRect().Request({.Height = 36});
            slider.SetValue(0.62f);
        }
    }

    void AddTexts(engine::SceneObject& column) const {
        using namespace engine;
        // Rich is needed for the tags to act; without it they would appear as text. Both
        // translations use the same four kinds of tag and the same signs.
        column.AddChild<Text>(
            "Paragraph",
            Say("Длинный текст переносится по словам. В нём бывают <b>жирные</b>, <i>наклонные</i>, "
                "<size=12>мелкие</size> "
                "и <color=#FFB852>цветные</color> места, а также знаки: ← → × › • — ⌨ ▣ № 42°.",
                "A long text wraps at spaces. It may have <b>bold</b>, <i>slanted</i>, <size=12>small</size> and "
                "<color=#FFB852>coloured</color> parts, and signs as well: ← → × › • — ⌨ ▣ № 42°."),
            TextStyle{.Color{0.7f, 0.8f, 0.9f, 1}, .Rich = true});
        column.AddChild<Text>("Outlined", Say("Текст с обводкой", "Outlined text"), TextStyle{.Size = 22, .Bold = true})
            .SetOutline(widget_palette::SoftAccent, Vec2(2));
    }

    static void AddIcons(engine::SceneObject& column) {
        using namespace engine;
        auto picture = Image::Filled({64, 32});
        // Red grows with x up to 63 * 4 = 252 and green falls with y to 255 - 31 * 6 = 69, so both
        // stay within a byte. A larger picture would need smaller factors.
        for (int y = 0; y < picture.Size.y; ++y) {
            for (int x = 0; x < picture.Size.x; ++x)
                picture.At(x, y) = Pixel(x * 4, 255 - y * 6, 220, 255);
        }
        const auto texture = std::make_shared<Texture>("Gradient", std::move(picture));

        // Seven cells of 66 with six gaps of 12 make a row 534 wide.
        auto& grid = column.AddChild<GridLayout>("Icons", GridStyle{.Columns = 7, .CellSize{66}, .Spacing{12}});
        for (int index = 0; index < 7; ++index) {
            auto& icon = AddBox(grid.Object(), "Slot", 0).AddChild<CanvasImage>("Icon");
            // An inset of 12 leaves 42 by 42 of the cell, while the texture is twice as wide as it
            // is high. Keeping the aspect therefore changes the shape visibly.
            icon.GetRect().Stretch(Insets::All(12));
            icon.SetTexture(texture);
            icon.SetPreserveAspect(index % 2 == 1);
            // Icons 5 and 6 are turned. As 5 keeps its aspect and 6 does not, rotation is seen
            // with both settings.
            icon.Object().SetLocalRotation(AxisRotation(index > 4 ? -30 : 0, Forward));
        }
    }

    void AddList(engine::SceneObject& column) const {
        using namespace engine;
        auto& area = AddBox(column, "List", 0, widget_palette::Track);
        // The box was made with height 0; the flexible share lets the list grow into what is left
        // of the column.
        RectOf(area).Request({.FlexibleHeight = 1});
        // The 14 units left free on the right are exactly the strip that the scrollbar spans
        // below.
        auto& viewport = area.AddChild<CanvasRect>("Viewport").Stretch({.Right = 14});
        auto& rows = viewport.Object().AddChild<VerticalLayout>(
            "Content", StackStyle{.Padding = Insets::All(8), .Spacing = 8, .ExpandWidth = true});
        auto& scrollbar = area.AddChild<Scrollbar>("Scrollbar");
        scrollbar.GetRect().Span({1, 0}, {1, 1}, {-14, 0});
        area.Add<ScrollView>().SetContent(rows.GetRect());
        area.Get<ScrollView>()->SetScrollbar(scrollbar);

        // Forty rows of 44, 39 gaps of 8 and the padding of 16 add up to 2088, well beyond the 720
        // of the reference, so the list has something to scroll.
        for (int row = 1; row <= 40; ++row) {
            auto& box = AddBox(rows.Object(), "Row", 44);
            box.Add<Button>();
            box.AddChild<Text>("Label", Say("Деревянная стена ", "Wooden wall ") + std::to_string(row))
                .GetRect()
                .Stretch(Insets::Sides(14, 4));
        }
    }

    // Set in the initializer list, before the constructor's body calls the helpers that read it
    // through Say.
    bool russian;
};

/// An overlay window with every control in it.
class SampleConsole final : public engine::Component {
public:
    // Limit handed to the text field; assigning Command directly bypasses it.
    static constexpr std::size_t MaxCommandLength = 40;

    std::string Output = "> /where\nX: 128.5   Y: 12.0   Z: 64.2   Направление: 270°";
    std::string Command;
    // The command taken by the latest press of Send. Pressing it with an empty field replaces the
    // earlier command with an empty string.
    std::string Sent;
    // Kept here between calls, because the window is described afresh each time.
    float Scroll = 0;
    bool Modal = false;

private:
    void OnOverlay() override {
        auto& overlay = Service<engine::Overlay>();
        // The controls use the same coordinates as the window, not offsets from its corner. With
        // the window at 200 and 800 wide, a margin of 14 puts the left edge at 214 and the right
        // edge of the Send button at 902 + 84 = 986. Moving the window means moving the controls
        // too.
        overlay.Window("Console", {{200, 300}, {800, 300}}, {.Title = "Консоль · Console", .Modal = Modal}, [&] {
            overlay.ScrollingText("Output", {{214, 346}, {772, 196}}, Output, Scroll,
                                  {.Padding = engine::Insets::All(4)});
            overlay.TextField("Command", {{214, 556}, {680, 30}}, Command, MaxCommandLength);
            // The exchange hands over the command and clears the field in one step.
            if (overlay.Button("Send", {{902, 556}, {84, 30}}, "Send"))
                Sent = std::exchange(Command, {});
        });
    }
};

}  // namespace quarne::tests
