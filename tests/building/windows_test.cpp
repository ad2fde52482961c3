/*
 * Drives the building windows with simulated keys, clicks and cursor aims, and checks what gets
 * listed, previewed, placed and removed. Each test calls Install before it touches the windows,
 * passing true where the administrator's tools are needed. From there a choice in a window or a
 * direct Begin on the controller starts a placement, AimAt moves the ghost and Click confirms it.
 * The screenshot suite runs the same steps with graphics on at two resolutions and reads colours
 * from the captured frames.
 */
#include "building/building_site.hpp"
#include "engine/physics/solid_primitive.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/renderer.hpp"
#include "support/screenshots.hpp"

namespace quarne::building {
namespace {

using engine::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BuildWindows : public BuildingSite {
protected:
    /// The first line of each entry.
    std::vector<std::string> Listed() const {
        // An entry's name may run over several lines. Without a line break find returns npos, and
        // substr then keeps the whole name.
        std::vector<std::string> names;
        for (const auto* entry : ui.Find("Content").Children())
            names.push_back(entry->Name().substr(0, entry->Name().find('\n')));
        return names;
    }
};

TEST_F(BuildWindows, TheCatalogueIsSearchedInEitherCaseAndFiltered) {
    Install();
    ui.Press(Key::B);
    // One object is kept from the player. The query "камень" below finds only "Камень", although
    // the administrator can also choose "Путевой камень".
    EXPECT_THAT(Listed(), SizeIs(system->Catalog().Objects.size() - 1));

    // The queries cover Cyrillic capitals, surrounding blanks and the Latin "WALL", which is not
    // part of the name it finds, so matching on the shown name alone would fail.
    const std::pair<const char*, const char*> searches[] = {
        {"ФОНАРЬ", "Фонарь"}, {" фонарь ", "Фонарь"}, {"WALL", "Деревянная стена"}, {"камень", "Камень"}};
    for (const auto& [query, found] : searches) {
        ui.Fill("Input", query);
        EXPECT_THAT(Listed(), ElementsAre(found));
    }

    // The query and the category apply together: "дерев" fits the foundation and the wall, "Стены"
    // leaves the wall, and "Все" brings both back because the query is still in force.
    ui.Fill("Input", "дерев");
    ui.Click("Стены");
    EXPECT_THAT(Listed(), ElementsAre("Деревянная стена"));
    ui.Click("Все");
    EXPECT_THAT(Listed(), ElementsAre("Деревянный фундамент", "Деревянная стена"));
}

TEST_F(BuildWindows, TheHotkeysRestWhileTypingWhilePlacingAndOutsideTheWorld) {
    Install(/*administratorTools=*/true);
    // Returns the top layer after both hotkeys, or an empty string if no layer is open. F8 comes
    // last, so where both keys work the administrator's window ends up on top.
    const auto pressBothAndSeeTheTop = [&] {
        ui.Press(Key::B);
        ui.Press(Key::F8);
        return router.TopLayerId().value_or("");
    };

    ui.Press(Key::B);
    // With the cursor in the search field both keys are only typing, so the player's window stays
    // on top.
    ui.Click("Input");
    EXPECT_EQ(pressBothAndSeeTheTop(), ui::UiLayerIds::PlayerBuilding);

    Choose("Фонарь");
    EXPECT_EQ(pressBothAndSeeTheTop(), "");

    // The right button ends the placement, and the hotkeys work again from here on.
    Click(engine::MouseButton::Right);
    EXPECT_EQ(pressBothAndSeeTheTop(), ui::UiLayerIds::AdminWorldObjects);

    // The administrator's window is still open at this point. The empty result therefore shows
    // that leaving the world closes it as well as silencing the keys.
    session->CurrentState = {};
    EXPECT_EQ(pressBothAndSeeTheTop(), "");
}

TEST_F(BuildWindows, EscapeLeavesTheSearchAndTheNextBOpensItAgain) {
    Install();
    ui.Press(Key::B);
    ui.Fill("Input", "стол");
    ui.Press(Key::Escape);
    EXPECT_FALSE(ui.IsShown("PlayerBuild"));
    ui.Press(Key::B);
    // The query outlives the closed window: after reopening, the list is still narrowed to the
    // match for "стол".
    EXPECT_THAT(Listed(), ElementsAre("Стол"));
}

TEST_F(BuildWindows, WithoutTheSettingNothingOfTheAdministratorsCanBeReached) {
    Install();
    ui.Press(Key::F8);
    EXPECT_FALSE(router.IsRegistered(ui::UiLayerIds::AdminWorldObjects));
    // Hiding the window is not enough. The controller itself has to refuse these two modes when it
    // is called directly.
    for (const auto mode : {BuildPlacementMode::Line, BuildPlacementMode::Remove}) {
        Controller().Begin(&system->Catalog().Objects.front(), mode);
        EXPECT_FALSE(Controller().IsActive());
    }
}

TEST_F(BuildWindows, TheAdministratorPlacesSinglyWithTheChecksSwitchedOff) {
    Install(/*administratorTools=*/true);
    // An obstacle 0.9 along x from the point aimed at below, so that the collision check would
    // have something to object to.
    engine::CreateSolidPrimitive(game, engine::Primitive::Cube).SetPosition({21.2f, 0.5f, 20});
    ui.Press(Key::F8);
    ui.Click("Один");
    EXPECT_TRUE(ui.Shows("Сначала выберите объект"));

    Choose("Путевой камень");
    // The first two clicks switch the grid and the collision check off, and "Один" then starts the
    // placement, now that an object is chosen.
    for (const char* button : {"Сетка", "Коллизии", "Один"})
        ui.Click(button);
    AimAt(20.3f, 20);
    Click();
    EXPECT_EQ(Placed().at(0)->ModelKey, "admin.waystone");
    // With the grid off the object stays at 20.3 and is not moved to a grid position.
    EXPECT_NEAR(Placed().at(0)->Object().Position().x, 20.3, 0.001);
}

TEST_F(BuildWindows, TheAdministratorPlacesALineAndRemovesFromIt) {
    Install(/*administratorTools=*/true);
    ui.Press(Key::F8);
    Choose("Забор");
    ui.Click("Линия");
    AimAt(10, 20);
    Click();
    EXPECT_TRUE(ui.Shows("Начало линии задано"));
    // Aiming at 40 first draws a longer line, whose surplus previews must be gone once the end
    // moves back to 19. Fences stand 3 apart, so 10 to 19 gives 10, 13, 16 and 19: four previews,
    // plus the one that also remains after the click.
    AimAt(40, 20);
    AimAt(19, 20);
    EXPECT_THAT(ShownPreviews(), SizeIs(1 + 4));
    Click();
    EXPECT_THAT(Placed(), SizeIs(4));
    EXPECT_THAT(ShownPreviews(), SizeIs(1));

    ui.Press(Key::Escape);
    ui.Press(Key::F8);
    ui.Click("Удалять");
    // No fence stands at x 30, so this click must remove nothing and only show the message.
    AimAt(30, 20);
    Click();
    EXPECT_TRUE(ui.Shows("Удаление объектов"));
    EXPECT_TRUE(ui.Shows("Объект не поддерживает удаление"));
    // Slightly beside the fence at 13, which still counts as aimed at. Only that one goes, leaving
    // 10, 16 and 19.
    AimAt(13, 20.3f);
    EXPECT_TRUE(ui.Shows("Удалить объект"));
    Click();
    std::vector<float> left;
    for (const auto* fence : Placed())
        left.push_back(fence->Object().Position().x);
    EXPECT_THAT(left, ElementsAre(10, 16, 19));
}

TEST_F(BuildWindows, ASceneReloadLeavesNothingBehindAndALateReleaseSparesTheNextSystem) {
    Install(/*administratorTools=*/true);
    StartPlacing("Фонарь");
    AimAt(20, 20);
    Click();
    router.Open(ui::UiLayerIds::AdminWorldObjects);

    game.GetScene().Load("GameScene");
    game.StepFrame();
    // The router is the only component to survive the reload; a leftover preview, placed object or
    // system would show up in this list.
    EXPECT_THAT(game.GetScene().FindAll<engine::Component>(engine::Search::All), ElementsAre(&router));
    EXPECT_FALSE(router.IsRegistered(ui::UiLayerIds::PlayerBuilding));
    EXPECT_FALSE(router.IsRegistered(ui::UiLayerIds::AdminWorldObjects));

    const engine::Handle next = BuildRuntimeSystem::EnsureCreated(game, world);
    // This releases the system of the scene that is gone. The next one must stay, so EnsureCreated
    // still returns the same object, and only its own release empties the handle.
    BuildRuntimeSystem::Release(system);
    EXPECT_EQ(BuildRuntimeSystem::EnsureCreated(game, world), next.Get());
    BuildRuntimeSystem::Release(next);
    EXPECT_FALSE(next);

    game.GetScene().Load("Elsewhere");
    game.StepFrame();
    // A scene other than the game scene gets no building system, and callers must expect null
    // there.
    EXPECT_EQ(BuildRuntimeSystem::EnsureCreated(game, world), nullptr);
}

class BuildScreens : public BuildingSite, public testing::WithParamInterface<engine::Int2> {
protected:
    // Saves a screenshot, reports cut text and returns one pixel at half the width and two fifths
    // of the height, for instance (640, 288) at 1280 by 720. The caller must have placed the
    // camera so that the ghost covers that point.
    engine::Pixel LookAtCenter(const std::string& name) {
        const auto frame = tests::CaptureFrame(game);
        tests::SaveScreenshot(frame, "building-" + name + "-" + std::to_string(GetParam().y));
        EXPECT_THAT(ui.TextProblems(), IsEmpty()) << name;
        return frame.At(GetParam().x / 2, GetParam().y * 2 / 5);
    }
};

TEST_P(BuildScreens, NoTextIsCutAndTheGhostShowsItsColour) {
    tests::EnableGraphics(game, GetParam());
    Install(/*administratorTools=*/true);
    float x = 17;
    // The first object lands at x 19.8 and each later one 2.8 further on, to keep them from
    // blocking each other. A refused placement shows up in the count below.
    for (const auto& definition : system->Catalog().Objects) {
        Controller().Begin(&definition, BuildPlacementMode::Single);
        AimAt(x += 2.8f, 28);
        Click();
    }
    Controller().Cancel();
    EXPECT_THAT(Placed(), SizeIs(system->Catalog().Objects.size()));
    camera.SetPose({32, 5, 13}, engine::EulerRotation({14, 0, 0}));
    LookAtCenter("objects");

    ui.Press(Key::B);
    ui.Press(Key::F8);
    Choose("Путевой камень");
    LookAtCenter("windows");

    ui.Press(Key::F8);
    Choose("Деревянная стена");
    AimAt(20, 36);
    const auto allowed = LookAtCenter("allowed");
    // The margin of 40 demands a clear tint: green must lead where placing is allowed, and red
    // where it is refused.
    EXPECT_GT(allowed.g, allowed.r + 40);
    AimAt(20, 42);
    const auto refused = LookAtCenter("refused");
    EXPECT_GT(refused.r, refused.g + 40);

    // A sheet of water behind the ghost, whose middle lies nearer than the ghost.
    auto& water = game.Create("Water");
    water.Add<engine::MeshRenderer>(engine::PrimitiveMesh(game, engine::Primitive::Cube),
                                    engine::MakeMaterial(game, engine::UnlitShader, {0.5f, 0.5f, 0.5f, 0.8f}));
    water.SetPosition({20, 0.05f, 14.5f});
    water.SetLocalScale({200, 0.01f, 200});
    // Sorting by distance would draw the grey water over the ghost. At an opacity of 0.8 only
    // about a fifth of the green lead would remain, say 20 out of 100, which is below the 40
    // demanded here.
    AimAt(20, 20);
    const auto overWater = LookAtCenter("over-water");
    EXPECT_GT(overWater.g, overWater.r + 40);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BuildScreens, testing::Values(engine::Int2(1280, 720), engine::Int2(1920, 1080)));

}  // namespace
}  // namespace quarne::building
