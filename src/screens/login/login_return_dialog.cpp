/*
 * Keeps a single dialog object and draws it anew in each overlay pass. Show finds or creates that
 * object, stores the text in it and switches it on; the overlay pass draws the window and destroys
 * the object once the button or a key accepts it. The stored text is what links the two, and the
 * caller of Show gets no answer back.
 */
#include "screens/login/login_return_dialog.hpp"

#include "base/text.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/singleton.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/localization_keys.hpp"

namespace quarne::screens {
namespace {

using engine::Vec2;

constexpr const auto& Keys = shell::LocalizationKeys::Extended;
constexpr std::string_view WindowId = "QGLD";
constexpr engine::Color WindowColor{0.045f, 0.072f, 0.108f, 1};
constexpr Vec2 WindowSize{520, 240};
constexpr Vec2 ButtonSize{160, 38};
constexpr float MessageMargin = 18;
constexpr float BottomMargin = 12;

// The layout is worked out from the bottom up: 240 - 12 - 38 puts the button at 190, and the
// message gets what is left between the title bar and the button, less a margin of 18 at both
// ends.
constexpr float ButtonTop = WindowSize.y - BottomMargin - ButtonSize.y;
constexpr float MessageTop = engine::Overlay::TitleHeight + MessageMargin;
constexpr Vec2 MessageSize{WindowSize.x - 2 * MessageMargin, ButtonTop - MessageMargin - MessageTop};

}  // namespace

void LoginReturnDialog::Show(engine::Engine& engine, std::string_view message) {
    auto& dialog = engine::EnsureSingleton<LoginReturnDialog>(engine, "LoginConnectionLostDialog");
    // The fallback text is looked up once, here, while the title and the button label are looked
    // up in each pass.
    dialog.shownMessage = base::IsBlank(message)
                              ? engine.Service<shell::GameLocalization>().Get(Keys.AuthConnectionLost)
                              : std::string(message);
    dialog.SetEnabled(true);
    dialog.Object().SetActive(true);
}

void LoginReturnDialog::OnCreate() {
    if (engine::ClaimSingleton(*this))
        Service<engine::Input>().SetCursor(engine::FreeCursor);
}

void LoginReturnDialog::OnOverlay() {
    auto& overlay = Service<engine::Overlay>();
    const auto& texts = Service<shell::GameLocalization>();
    // On a screen smaller than the window the offset would be negative: a width of 480 gives (480
    // - 520) / 2 = -20. The clamp makes that 0, so the left and top edges stay on the screen.
    const auto corner = glm::max((overlay.ScreenSize() - WindowSize) / 2.0f, Vec2(0));
    const auto title = texts.Get(Keys.AuthConnectionLostTitle);

    bool accepted = false;
    overlay.Window(WindowId, {corner, WindowSize}, {.Title = title, .Color = WindowColor, .Modal = true}, [&] {
        overlay.Label({corner + Vec2(MessageMargin, MessageTop), MessageSize}, shownMessage,
                      {.Size = 17, .Align = engine::Align::Center});
        const Vec2 buttonOffset{(WindowSize.x - ButtonSize.x) / 2, ButtonTop};
        accepted = overlay.Button("Ok", {corner + buttonOffset, ButtonSize}, texts.Get(Keys.CommonOk));
    });
    if (accepted || WasDismissedByKey()) {
        // Escape is consumed however the dialog was closed, so that the same press does not also
        // act on something behind it.
        Service<engine::Input>().Consume(engine::Key::Escape);
        Object().Destroy();
    }
}

bool LoginReturnDialog::WasDismissedByKey() const {
    const auto& input = Service<engine::Input>();
    return input.WasPressed(engine::Key::Escape) || input.WasPressed(engine::Key::Enter) ||
           input.WasPressed(engine::Key::NumpadEnter) || input.WasPressed(engine::GamepadButton::South);
}

}  // namespace quarne::screens
