/*
 * Builds the sign-in canvas in code and gives its owner direct references to the widgets. The
 * background comes first, then the shade, the card and the corner buttons, all under one root. The
 * view holds no form state of its own: typed text is read from the fields on request, and locking
 * or focusing goes straight to the widgets. Fitting the picture to the screen is a separate
 * calculation that is repeated whenever the background changes size.
 */
#include "screens/login/login_screen_view.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/assets/assets.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "engine/canvas/widgets/toggle.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/screen.hpp"
#include "shell/localization/localization_keys.hpp"
#include "ui/platform/ui_safe_area.hpp"

#include <utility>

namespace quarne::screens {
namespace {

namespace Keys = shell::LocalizationKeys;
using engine::CanvasImage;
using Emphasis = LoginCard::Emphasis;

constexpr int SortingOrder = 20000;
constexpr std::string_view BackgroundPath = "Quarne/UI/Login/login-background";
constexpr engine::Color ColorWithoutPicture{0.12f, 0.15f, 0.2f, 1};
constexpr engine::Color Shade{0, 0, 0, 0.45f};
constexpr engine::Vec2 CornerButtonSize{190, 52};
constexpr LoginCardStyle CardStyle{
    .Size{560, 680}, .Position{0, 10}, .Opacity = 0.965f, .Outline{0.12f, 0.32f, 0.48f, 0.9f}};

// The image starts as a plain colour that fills the canvas, so a picture that fails to load costs
// a warning and not the screen.
void CreateBackground(engine::SceneObject& root) {
    auto& image = root.AddChild<CanvasImage>("LoginBackground", ColorWithoutPicture);
    image.GetRect().Stretch();

    const auto picture = image.Service<engine::Assets>().Load<engine::Texture>(BackgroundPath);
    if (!picture) {
        base::LogWarning("Login background not found: Assets/Generated/Resources/{0}.png", BackgroundPath);
        return;
    }
    // The listener below keeps this lambda after the function has returned, which is why the
    // picture is captured by value and not by reference.
    const auto cover = [&image, picture] {
        image.SetTexture(picture, CalculateCoverUv(picture->Size(), image.Service<engine::Screen>().Size));
    };
    // White replaces the fallback colour, which would otherwise tint the picture.
    image.SetColor(engine::White);
    image.Listen(image.GetRect().Resized, cover);
    // The listener hears only of later changes, so the first fit is made by hand.
    cover();
}

engine::SceneObject& CreateRoot(engine::SceneObject& parent) {
    auto& root =
        parent.AddChild<engine::Canvas>("RuntimeLoginScreen", engine::CanvasStyle{.Order = SortingOrder}).Object();
    CreateBackground(root);
    root.AddChild<CanvasImage>("LoginShade", Shade).GetRect().Stretch();
    return root;
}

// Positions count from the top right corner, so both parts are negative. The callers use -24 and
// -228 across: 204 apart, which leaves a gap of 14 between buttons 190 wide.
engine::Button& CreateCornerButton(engine::SceneObject& root, std::string name, std::string_view labelKey,
                                   engine::Vec2 position) {
    auto& safeArea = ui::UiSafeArea::Create(root).Object();
    auto& button = LoginCard::CreateButton(safeArea, std::move(name), labelKey, Emphasis::Secondary);
    button.GetRect().Place(engine::Align::TopRight, position, CornerButtonSize);
    return button;
}

}  // namespace

// Scales by the larger of the two ratios and crops the other axis evenly. A 2000 by 1000 texture
// on a 1000 by 1000 screen gives ratios of 0.5 and 1, so half the width and the full height are
// shown, starting at 0.25 across.
engine::Rect CalculateCoverUv(engine::Int2 textureSize, engine::Int2 screenSize) {
    // A size of zero would divide by zero below or leave nothing to show, so the whole texture is
    // used.
    if (textureSize.x <= 0 || textureSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return CanvasImage::WholeTexture;
    const auto magnification = engine::Vec2(screenSize) / engine::Vec2(textureSize);
    const auto shown = magnification / glm::max(magnification.x, magnification.y);
    return {.Position = (1.0f - shown) / 2.0f, .Size = shown};
}

// Root has to be set up before the members that are built inside it. The rows are placed by hand:
// the second and fourth numbers of each run down the card without overlap, as in 184 to 244 and
// then 260 to 320. A new row means moving those under it, within the card's height of 680.
LoginScreenView::LoginScreenView(engine::SceneObject& parent)
    : Root(CreateRoot(parent)), Card(Root, "LoginCard", CardStyle),
      LoginInput(Card.AddInput("LoginInput", Keys::Auth.Login, MaxLoginLength, {54, 184, 54, 244})),
      Password(Card.AddPassword("PasswordInput", "PasswordVisibilityButton", Keys::Auth.Password, {54, 260, 54, 320})),
      RememberLoginToggle(Card.AddToggle("RememberLoginToggle", Keys::Auth.RememberLogin, {58, 326, 58, 352})),
      LoginButton(Card.AddButton("LoginButton", Keys::Auth.SignIn, Emphasis::Primary, {54, 370, 54, 432})),
      RegisterButton(Card.AddButton("RegisterButton", Keys::Auth.Register, Emphasis::Secondary, {54, 446, 54, 504})),
      Status(Card.AddStatus(16, {44, 522, 44, 570})),
      ServerDebugText(Card.AddText("ServerLine", Keys::Auth.CheckingNetworkConfig,
                                   {.Size = 13.5f, .Color{0.58f, 0.68f, 0.8f, 1}}, {34, 578, 34, 638})),
      ConsoleButton(CreateCornerButton(Root, "ConsoleButton", Keys::Extended.ConsoleTitle, {-228, -24})),
      SettingsButton(CreateCornerButton(Root, "SettingsButton", Keys::Settings.Title, {-24, -24})) {
    Card.AddText("Title", "QUARNE", {.Size = 42, .Bold = true, .Color = LoginCard::Accent}, {40, 48, 40, 112});
    Card.AddText("Subtitle", Keys::Auth.SignInTitle, {.Size = 18, .Color = LoginCard::Subtitle}, {40, 112, 40, 150});
    Card.AddText("Footnote", Keys::Extended.AuthServerSettingsBuiltIn, {.Size = 12.5f, .Color{0.38f, 0.46f, 0.56f, 1}},
                 {40, 640, 40, 668});
}

Credentials LoginScreenView::Typed() const {
    return {.Login = std::string(base::Trim(LoginInput.GetText())), .Password = Password.Input.GetText()};
}

void LoginScreenView::SetInteractable(bool value) const {
    LoginInput.SetInteractable(value);
    Password.SetInteractable(value);
    RememberLoginToggle.SetInteractable(value);
    LoginButton.SetInteractable(value);
    RegisterButton.SetInteractable(value);
}

// This card has no confirmation field, so anything other than Login selects the password.
void LoginScreenView::Focus(CredentialField field) const {
    (field == CredentialField::Login ? LoginInput : Password.Input).Select();
}

}  // namespace quarne::screens
