#pragma once

#include "engine/canvas/canvas_rect.hpp"

namespace quarne::engine {

/// A component that lives on a canvas. It brings its object's rectangle along.
class CanvasElement : public Component {
public:
    CanvasRect& GetRect() const;

protected:
    using Component::Component;

    // An override calls these.
    void OnCreate() override { GetRect(); }
    void OnEnable() override { Invalidate(CanvasChange::Layout); }
    void OnDisable() override { Invalidate(CanvasChange::Layout); }

    void Invalidate(CanvasChange change) const;

    /// Stores the value, and tells the canvas when it is a new one.
    template <class T>
    void Assign(T& field, std::type_identity_t<T> value, CanvasChange change) {
        if (field == value)
            return;
        field = std::move(value);
        Invalidate(change);
    }

private:
    mutable CanvasRect* ownRect = nullptr;
};

}  // namespace quarne::engine
