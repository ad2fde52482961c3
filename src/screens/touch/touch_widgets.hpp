#pragma once

#include "engine/canvas/canvas_element.hpp"
#include "engine/canvas/events/pointer_handlers.hpp"

#include <functional>
#include <optional>
#include <utility>

/// The on-screen controls. Each goes on an object whose image catches the finger.
namespace quarne::screens {

/// Belongs to the first finger that lands on it, until that one lifts.
class SingleFingerControl : public engine::CanvasElement, public engine::PressHandler, public engine::DragHandler {
public:
    /// Lets go of the finger as if it had lifted.
    void Release();

protected:
    virtual void OnTouched(const engine::PointerEvent&) {}
    virtual void OnMoved(const engine::PointerEvent& event) = 0;
    virtual void OnReleased() {}

private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const engine::PointerEvent& event) override;

    std::optional<int> pointerId;
};

class MobileLookSurface final : public SingleFingerControl {
private:
    void OnMoved(const engine::PointerEvent& event) override;
};

/// Has no dead zone: any offset from the centre moves the player.
class MobileMoveJoystick final : public SingleFingerControl {
public:
    /// The knob goes as far as `movementRadius` canvas units, which is full speed.
    MobileMoveJoystick(engine::CanvasRect& knobRect, float movementRadius);

private:
    void OnTouched(const engine::PointerEvent& event) override { OnMoved(event); }
    void OnMoved(const engine::PointerEvent& event) override;
    void OnReleased() override { Deflect(engine::Vec2(0)); }
    void Deflect(engine::Vec2 offset);

    engine::CanvasRect& knob;
    float radius;
};

/// Held from the touch until the finger lifts or slides off.
class MobileHoldButton final : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
public:
    explicit MobileHoldButton(std::function<void(bool)> handler) : changed(std::move(handler)) {}

private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override { OnPointerUp(event); }
    void OnDisable() override { changed(false); }

    std::function<void(bool)> changed;
    std::optional<int> pointerId;
};

/// Acts when touched, without waiting for the finger to lift.
class MobileTapButton final : public engine::Component, public engine::PressHandler {
public:
    explicit MobileTapButton(std::function<void()> handler) : pressed(std::move(handler)) {}

private:
    void OnPointerDown(const engine::PointerEvent&) override { pressed(); }

    std::function<void()> pressed;
};

}  // namespace quarne::screens
