/*
 * Builds the registration window once and reuses it for each visit. Show clears what the last
 * visit left behind before it makes the root active, and Hide only switches the root off, so the
 * widgets and the references to them stay valid in between. Whether the window is open is read
 * from the root itself and not from a separate flag.
 */
#include "screens/login/registration_screen_view.hpp"

#include "base/text.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "shell/localization/localization_keys.hpp"

namespace quarne::screens {
namespace {

namespace Keys = shell::LocalizationKeys;
using Emphasis = LoginCard::Emphasis;

constexpr engine::Color Shade{0, 0, 0, 0.72f};
constexpr LoginCardStyle CardStyle{.Size{620, 700}, .Opacity = 0.985f, .Outline{0.12f, 0.42f, 0.68f, 0.95f}};

// The shade is created before the card, so it is drawn behind the card and over the screen
// beneath.
engine::SceneObject& CreateRoot(engine::SceneObject& parent) {
    auto& root = parent.AddChild<engine::CanvasRect>("RuntimeRegistrationWindow").Stretch().Object();
    root.AddChild<engine::CanvasImage>("Shade", Shade).GetRect().Stretch();
    return root;
}

}  // namespace

RegistrationScreenView::RegistrationScreenView(engine::SceneObject& parent)
    : Root(CreateRoot(parent)), Card(Root, "RegistrationCard", CardStyle),
      LoginInput(Card.AddInput("RegistrationLogin", Keys::Extended.AuthRegistrationNewLogin, MaxNewLoginLength,
                               {58, 194, 58, 256})),
      Password(Card.AddPassword("RegistrationPassword", "RegistrationPasswordVisibility", Keys::Auth.Password,
                                {58, 274, 58, 336})),
      Confirmation(Card.AddPassword("RegistrationPasswordConfirm", "RegistrationConfirmVisibility",
                                    Keys::Extended.AuthRegistrationRepeatPassword, {58, 354, 58, 416})),
      Status(Card.AddStatus(15, {48, 470, 48, 516})),
      SubmitButton(
          Card.AddButton("CreateAccountButton", Keys::Auth.CreateAccount, Emphasis::Primary, {58, 526, 58, 590})),
      CancelButton(
          Card.AddButton("CancelRegistrationButton", Keys::Common.Cancel, Emphasis::Secondary, {58, 606, 58, 666})) {
    Card.AddText("Title", Keys::Auth.RegistrationTitle, {.Size = 28, .Bold = true, .Color = LoginCard::Accent},
                 {42, 42, 42, 92});
    Card.AddText("Description", Keys::Extended.AuthRegistrationDescription, {.Size = 15, .Color = LoginCard::Subtitle},
                 {54, 104, 54, 164});
    Card.AddText("Requirements", Keys::Extended.AuthRegistrationRequirements,
                 {.Size = 13, .Color{0.48f, 0.58f, 0.7f, 1}}, {52, 420, 52, 466});
    // The window is switched off after its last widget is in place, and waits for the first Show.
    Hide();
}

void RegistrationScreenView::Show(std::string_view login) const {
    LoginInput.SetTextSilently(login);
    // The braces copy both fields, so a PasswordField has to remain a light handle to its widgets
    // for this loop to reach the ones on the screen.
    for (const auto& field : {Password, Confirmation}) {
        field.Input.SetTextSilently("");
        // A password that was made readable on the last visit is masked again.
        field.SetVisible(false);
    }
    Status.Show("");
    // Among siblings the last is drawn on top, so this lifts the window over anything added since
    // it was built.
    Root.MoveToLastSibling();
    Root.SetActive(true);
}

void RegistrationScreenView::Hide() const {
    Root.SetActive(false);
}

// This is the root's own flag, so the answer stays true even while a parent is inactive.
bool RegistrationScreenView::IsVisible() const {
    return Root.IsActiveSelf();
}

// The repeated password is not part of the result. Whoever submits the form has to read
// Confirmation and compare it.
Credentials RegistrationScreenView::Typed() const {
    return {.Login = std::string(base::Trim(LoginInput.GetText())), .Password = Password.Input.GetText()};
}

// Cancel is locked with the rest, so that button cannot close the window while the form is locked.
void RegistrationScreenView::SetInteractable(bool value) const {
    LoginInput.SetInteractable(value);
    Password.SetInteractable(value);
    Confirmation.SetInteractable(value);
    SubmitButton.SetInteractable(value);
    CancelButton.SetInteractable(value);
}

void RegistrationScreenView::Focus(CredentialField field) const {
    // There is no default case, so a compiler can warn when CredentialField gains a value. Until
    // it is handled, such a value moves no focus.
    switch (field) {
    case CredentialField::Login: return LoginInput.Select();
    case CredentialField::Password: return Password.Input.Select();
    case CredentialField::Confirmation: return Confirmation.Input.Select();
    }
}

}  // namespace quarne::screens
