/*
 * Gives widget tests a running engine, a driver that acts as the user, and a centred column to put
 * widgets in. Callbacks made by Note write to the diary, which tests compare at the end.
 */
#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/scene/screen.hpp"
#include "support/ui_driver.hpp"

#include <gmock/gmock.h>

namespace quarne::tests {

/// A canvas of 1280 by 720 pixels with a column in its middle, and a diary of the actions that ran.
struct WidgetStage : testing::Test {
    WidgetStage() {
        Root.Add<engine::Canvas>(engine::CanvasStyle{.Reference = std::nullopt});
        engine::RectOf(Column).Place(engine::Align::Center, {}, {600, 600});
        Column.Add<engine::VerticalLayout>(engine::StackStyle{.Spacing = 10, .ExpandWidth = true});
    }

    std::function<void()> Note(const std::string& word) {
        // Holds a pointer to the stage, so it must not outlive it.
        return [this, word] { Diary.push_back(word); };
    }
    engine::Color ColorOf(const UiDriver::Target& target) const {
        return Driver.Get<engine::CanvasImage>(target).GetColor();
    }
    engine::Rect BoundsOf(const UiDriver::Target& target) const {
        const auto& rect = engine::RectOf(Driver.Find(target));
        // Lays out at once, so that bounds are right without stepping a frame.
        rect.LayOutNow();
        return rect.ScreenBounds();
    }

    // Declared before the engine and so destroyed after it, while widgets may still hold notes.
    std::vector<std::string> Diary;
    TestEngine Engine;
    UiDriver Driver{Engine};
    engine::SceneObject& Root = Engine.Create("Canvas");
    engine::SceneObject& Column = Root.AddChild("Column");
};

}  // namespace quarne::tests
