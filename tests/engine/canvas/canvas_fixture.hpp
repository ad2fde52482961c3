/*
 * Sets up an engine, a simulated user and a canvas for the canvas tests, with helpers to add
 * widgets and check where they lie. Boxes are placed from the bottom left corner, so an area reads
 * as screen pixels until a test changes the screen or the scale.
 */
#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/scene/screen.hpp"
#include "support/ui_driver.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {

/// A canvas on a screen of 1280 x 720, on which a unit is one pixel.
class CanvasFixture : public testing::Test {
protected:
    CanvasImage& AddBox(std::string name, const Rect& area, Color color = White) {
        auto& box = root.AddChild<CanvasImage>(std::move(name), color);
        box.GetRect().Place(Align::BottomLeft, area.Position, area.Size);
        return box;
    }

    // Puts the widget on the same object as a white image, which gives it an area that the pointer
    // can hit.
    template <class T, class... Args>
    T& AddWidget(std::string name, const Rect& area, Args&&... arguments) {
        return AddBox(std::move(name), area).Object().Add<T>(std::forward<Args>(arguments)...);
    }

    // The order matters: the driver, the root and the canvas are each built from a member above
    // them.
    tests::TestEngine engine;
    tests::UiDriver ui{engine};
    SceneObject& root = engine.Create("Canvas");
    Canvas& canvas = root.Add<Canvas>(CanvasStyle{.Reference = Vec2(1280, 720)});
};

inline testing::AssertionResult IsAt(const CanvasRect& rect, const Rect& expected) {
    // Layout is brought up to date here, so a test can check a change without stepping a frame.
    // The result is in screen pixels, after the canvas scale.
    rect.LayOutNow();
    const Rect actual = rect.ScreenBounds();
    if (glm::distance(actual.Position, expected.Position) < 0.01f && glm::distance(actual.Size, expected.Size) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << rect.Object().Name() << " is at " << actual.Position.x << ", "
                                       << actual.Position.y << " with size " << actual.Size.x << " x " << actual.Size.y;
}

}  // namespace quarne::engine
