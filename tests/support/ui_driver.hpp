#pragma once

#include "engine/canvas/canvas_rect.hpp"
#include "support/user_input.hpp"

namespace quarne::tests {

/// Works the interface as a player does, through real input events. Each action steps the frames that it needs.
///
/// Objects are found among those that are shown, by a name or by a path such as "Footer/Next", in which steps may be
/// left out. Of several matches the frontmost counts. No match, or one that the pointer cannot reach because something
/// else covers it, raises an error that says so.
class UiDriver {
public:
    /// A name, a path, an object or a component.
    struct Target {
        Target(const char* name) : Path(name) {}
        Target(std::string name) : Path(std::move(name)) {}
        Target(engine::SceneObject& object) : Object(&object) {}
        Target(const engine::Component& component) : Object(&component.Object()) {}

        std::string Path;
        engine::SceneObject* Object = nullptr;
    };

    explicit UiDriver(TestEngine& driven) : engine(driven) {}

    engine::SceneObject* TryFind(std::string_view path) const;
    engine::SceneObject& Find(const Target& target) const;
    bool IsShown(std::string_view path) const { return TryFind(path) != nullptr; }
    /// The object whose text is exactly this, such as a button's caption.
    engine::SceneObject& FindText(std::string_view text) const;

    /// The first component of that kind on or below the object.
    template <class T>
    T& Get(const Target& target) const {
        auto& object = Find(target);
        if (auto* found = object.GetInChildren<T>())
            return *found;
        throw base::InvalidOperation("'" + object.Name() + "' has no such component.");
    }

    /// What a text field holds, or else the first text on or below the object.
    std::string TextOf(const Target& target) const;
    /// Every text that is not empty: those of the canvases from back to front, then the overlay's.
    std::vector<std::string> ShownTexts() const;
    /// Whether any of those contains the piece.
    bool Shows(std::string_view piece) const;

    /// A point of the object on the screen, given in fractions of its rectangle. It is scrolled into view first.
    engine::Vec2 PointOn(const Target& target, engine::Vec2 fraction = engine::Vec2(0.5f));

    void Hover(const Target& target) { MoveMouse(PointOn(target)); }
    void MoveMouse(engine::Vec2 pixel);
    /// With the mouse, or on a phone with a finger.
    void Click(const Target& target, engine::MouseButton button = engine::MouseButton::Left);
    void ClickAt(engine::Vec2 pixel, engine::MouseButton button = engine::MouseButton::Left);
    void ClickOverlay(std::string_view controlName);
    void Drag(const Target& from, const Target& to);
    void DragBetween(engine::Vec2 fromPixel, engine::Vec2 toPixel);
    /// Positive notches scroll towards the top.
    void Scroll(const Target& target, float notches);
    void Touch(int finger, engine::TouchPhase phase, engine::Vec2 pixel);
    /// Opens a dropdown and clicks an option.
    void Choose(const Target& dropdown, int index);

    void Type(std::string text) { Send(engine, {engine::TextEvent{std::move(text)}}); }
    /// Clicks a text field and types over what it holds.
    void Fill(const Target& field, std::string text);
    void Press(engine::Key key, engine::KeyModifiers modifiers = {});
    void Press(engine::GamepadButton button) { Tap(engine, button); }

    /// One line for each shown text that is cut short, spills over its rectangle, or leaves the screen or its mask.
    /// What a scroll view or a text field has scrolled out of sight does not count.
    std::vector<std::string> TextProblems() const;

private:
    engine::Vec2 ReachablePointOn(const Target& target);
    void SetPointer(engine::Vec2 pixel, bool down, engine::MouseButton button);

    TestEngine& engine;
};

}  // namespace quarne::tests
