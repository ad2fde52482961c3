#pragma once

#include "engine/scene/scene_object.hpp"

#include <optional>

namespace quarne::engine {

class Widget;

enum class FocusDirection { Up, Down, Left, Right };

Vec2 VectorOf(FocusDirection direction);

/// Service: the selection, which is the one object that the keyboard and the gamepad act on.
///
/// The arrows, the pad and the left stick move it; Enter, Space and the south button submit. What Tab and Escape
/// do is the game's choice. While the cursor is locked, the keys belong to the game alone.
class Focus {
public:
    explicit Focus(Engine& owner) : engine(owner) {}

    SceneObject* Selected() const { return selected.Get(); }
    /// Null selects nothing.
    void Select(SceneObject* object);
    /// Every enabled widget, interactable or not: canvas by canvas from the back, in the order of the tree.
    std::vector<Widget*> ActiveWidgets() const;
    /// Whether keys go into a text field now.
    bool IsTyping() const;
    /// False while the overlay takes the keys.
    bool HasKeyboard() const;
    /// Whether the player steers by keys or gamepad, so that the selection needs to be seen.
    bool IsShown() const { return shown; }

    /// Once a frame, after the devices were read.
    void Dispatch();
    /// The pointer was pressed on this object, or on nothing.
    void FollowPress(SceneObject* pressed);

private:
    Widget* SelectedWidget() const;
    std::optional<FocusDirection> ReadMove();
    void RevealSelection() const;
    void SetShown(bool value);

    Engine& engine;
    Handle<SceneObject> selected;
    bool shown = false;
    std::optional<FocusDirection> heldDirection;
    double nextRepeatAt = 0;
};

}  // namespace quarne::engine
