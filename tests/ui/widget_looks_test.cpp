/*
 * Renders the widgets with real graphics on several devices, saves a screenshot of each scene and
 * fails if the driver finds a problem with a text. The parameterised fixture sets up the engine, a
 * canvas and a backdrop for one device. A test then fills windows or opens dialogs and calls the
 * legibility check once per scene.
 */
#include "engine/assets/assets.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/scene/screen.hpp"
#include "shell/localization/game_localization.hpp"
#include "support/screenshots.hpp"
#include "support/ui_driver.hpp"
#include "ui/dialogs/quarne_confirm_dialog.hpp"
#include "ui/dialogs/quarne_context_menu.hpp"
#include "ui/dialogs/quarne_modal_window.hpp"
#include "ui/dialogs/ui_confirmation_dialog.hpp"
#include "ui/feedback/quarne_toast_service.hpp"
#include "ui/menu/runtime_menu_kit.hpp"
#include "ui/widgets/quarne_ui_factory.hpp"

#include <gmock/gmock.h>

namespace quarne::ui {
namespace {

using engine::Align;
using engine::SceneObject;

// Name ends up in the test's name and in the screenshot's file name, so it must be unique and made
// of letters and digits only.
struct Device {
    std::string Name;
    engine::DeviceKind Kind;
    engine::Int2 Size;
};

struct WidgetLooks : testing::TestWithParam<Device> {
    WidgetLooks() {
        // Graphics get the device's size before the canvas is created.
        tests::EnableGraphics(Engine, GetParam().Size);
        RuntimeMenuKit::CreateCanvas(Root, 0);
        RuntimeMenuKit::CreateImage("Backdrop", Root, {0.3f, 0.36f, 0.3f, 1}).GetRect().Stretch();
    }

    // Saves the picture before checking, so that a failing scene leaves an image to look at. The
    // expectation does not stop the test, and later scenes are still checked.
    void ExpectLegible(const std::string& scene) {
        Engine.StepFrame(0.25);
        tests::SaveScreenshot(tests::CaptureFrame(Engine), scene + "-" + GetParam().Name);
        EXPECT_THAT(Driver.TextProblems(), testing::IsEmpty()) << scene;
    }

    // Returns the content object, to which the factories add their widgets in a column. Callers
    // choose x and width so that windows stand side by side: 10 + 450 ends at 460 and the next
    // starts at 470, then 830 and 840, and the last ends at 1270.
    SceneObject& AddWindow(std::string_view title, float x, float width) {
        auto& window = Root.AddChild<QuarneModalWindow>("Window");
        window.GetRect().Place(Align::BottomLeft, {x, 10}, {width, 600});
        window.Configure(title);
        RuntimeMenuKit::AddVerticalLayout(window.ContentRoot().Object(), 8);
        return window.ContentRoot().Object();
    }

    // Declared first because the driver and the canvas are built from it.
    tests::TestEngine Engine{{.Device = GetParam().Kind}};
    tests::UiDriver Driver{Engine};
    SceneObject& Root = Engine.Create("Canvas");
};

}  // namespace

TEST_P(WidgetLooks, NoWidgetCutsItsText) {
    const auto icon = Engine.Service<engine::Assets>().Load<engine::Sprite>("Icons/item/sword");
    auto& list = AddWindow("Торговец", 10, 450);
    QuarneUiFactory::Tabs(list).SetTabs({"Всё", "Оружие", "Еда"});
    QuarneUiFactory::SearchField(list, "Empty");
    QuarneUiFactory::SearchField(list, "Filled").SetText("меч");
    // The three rows share their widths and differ in the two trailing flags, so that each look of
    // a row gets measured.
    QuarneUiFactory::TableRow(list, "Head").SetColumns({"Предмет", "Вес", "Цена"}, {2, 1, 70}, true);
    QuarneUiFactory::TableRow(list, "Plain").SetColumns({"Стальной меч", "1400 г", "250"}, {2, 1, 70});
    QuarneUiFactory::TableRow(list, "Other").SetColumns({"Хлеб", "400 г", "3"}, {2, 1, 70}, false, true);
    QuarneUiFactory::IconButton(list, "Buy", "Купить", icon);
    // With an empty caption, the text to fit is the default one for a busy button.
    QuarneUiFactory::Button(list, "Busy", "").SetBusy(true);

    auto& states = AddWindow("Состояния", 470, 360);
    QuarneUiFactory::EmptyState(states).Show("Нет данных", "Список пуст.");
    QuarneUiFactory::ErrorState(states).Show("Данные устарели", "Требуется повторная синхронизация с сервером.",
                                             "Обновить", [] {});
    QuarneUiFactory::LoadingOverlay(AddWindow("Ожидание", 840, 430)).Show("Загрузка...", 0.4f);
    QuarneContextMenu::Show(Engine, {60, 120}, {{"Разделить"}, {"Выбросить", {}, false}});
    QuarneToastService::Show(Engine, "Предмет куплен", QuarneToastType::Success, 8);
    ExpectLegible("widgets");

    // Shown after the first picture, since it opens over the widgets, which stay in place.
    QuarneConfirmDialog::Show(Root, "Продать меч?", "Вернуть его будет нельзя.", "Продать", {});
    ExpectLegible("widget-question");
}

TEST_P(WidgetLooks, TheSharedQuestionFitsInBothLanguages) {
    UiConfirmationDialog::Show(Engine, "dialog.exit_to_menu.title", "dialog.exit_to_menu.message", {});
    // The dialog stays open while the language changes, so its texts are measured in the window
    // already laid out for the previous language.
    for (const auto language : shell::GameLocalization::SupportedLanguages) {
        Engine.Service<shell::GameLocalization>().SetLanguage(language);
        ExpectLegible("confirmation-" + std::string(language));
    }
}

// Two tests on three devices make six runs, with names ending in the device's, such as
// NoWidgetCutsItsText/phone.
INSTANTIATE_TEST_SUITE_P(OnEveryScreen, WidgetLooks,
                         testing::Values(Device{"720", engine::DeviceKind::Desktop, {1280, 720}},
                                         Device{"1080", engine::DeviceKind::Desktop, {1920, 1080}},
                                         Device{"phone", engine::DeviceKind::Phone, {1600, 720}}),
                         [](const auto& device) { return device.param.Name; });

}  // namespace quarne::ui
