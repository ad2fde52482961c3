#pragma once

#include "engine/canvas/canvas_geometry.hpp"
#include "engine/canvas/text/text_style.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace quarne::engine {
class Button;
class SceneObject;
class Text;
class TextField;
class Toggle;
}  // namespace quarne::engine

namespace quarne::screens {

/// A place on a card: the distances from its left and right edges, and of the row's top and bottom from its top edge.
struct CardRow {
    float Left;
    float Top;
    float Right;
    float Bottom;
};

struct LoginCardStyle {
    engine::Vec2 Size;
    engine::Vec2 Position{0};
    float Opacity;
    engine::Color Outline;
};

/// A masked field and the button that reveals it.
class PasswordField {
public:
    PasswordField(engine::TextField& input, engine::Button& visibilityButton);

    void SetVisible(bool visible) const;
    void SetInteractable(bool value) const;

    engine::TextField& Input;
    engine::Button& VisibilityButton;
};

/// A card's message to the player. Below the card stands what the session itself said about a failure.
class StatusLine {
public:
    StatusLine(engine::Text& messageText, engine::Text& detailText) : message(messageText), detail(detailText) {}

    /// An empty key clears the line.
    void Show(std::string_view key) const;
    void ShowFailure(std::string_view failure) const;

private:
    engine::Text& message;
    engine::Text& detail;
};

/// Builds the panel that holds the sign-in or the registration form. Tab visits controls in the order of their adding.
class LoginCard {
public:
    enum class Emphasis { Primary, Secondary };

    static constexpr engine::Color Accent{0.17f, 0.65f, 1, 1};
    static constexpr engine::Color Subtitle{0.62f, 0.7f, 0.8f, 1};

    LoginCard(engine::SceneObject& parent, std::string name, const LoginCardStyle& style);

    void SetVisible(bool value) const;

    /// A button of the same look for another place than a card.
    static engine::Button& CreateButton(engine::SceneObject& parent, std::string name, std::string_view labelKey,
                                        Emphasis emphasis);

    /// The text is centred, whatever the style says.
    engine::Text& AddText(std::string name, std::string_view key, engine::TextStyle style, CardRow row) const;
    engine::Button& AddButton(std::string name, std::string_view labelKey, Emphasis emphasis, CardRow row) const;
    engine::TextField& AddInput(std::string name, std::string_view placeholderKey, std::size_t characterLimit,
                                CardRow row) const;
    PasswordField AddPassword(std::string inputName, std::string buttonName, std::string_view placeholderKey,
                              CardRow row) const;
    engine::Toggle& AddToggle(std::string name, std::string_view labelKey, CardRow row) const;
    StatusLine AddStatus(float textSize, CardRow row) const;

private:
    engine::SceneObject& panel;
    engine::Vec2 size;
};

}  // namespace quarne::screens
