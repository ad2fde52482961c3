/*
 * Helpers for tests that judge how a screen looks, and for reading which widget has the focus. A
 * setup works in two steps: one call gives the engine a size and a language, and after the screen
 * under test is built another lets time pass and checks its text. The check looks at the engine as
 * it stands and takes only a name from the setup, so skipping the first step would test the wrong
 * size under the right name.
 */
#pragma once

#include "base/format.hpp"
#include "engine/canvas/events/focus.hpp"
#include "engine/scene/screen.hpp"
#include "shell/localization/game_localization.hpp"
#include "support/screenshots.hpp"
#include "support/ui_driver.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace quarne::tests {

inline std::string FocusedName(engine::Engine& engine) {
    const auto* selected = engine.Service<engine::Focus>().Selected();
    return selected ? selected->Name() : "";
}

inline std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int index = 0; index < count; ++index)
        text += piece;
    return text;
}

/// A device, its screen and a language.
struct ScreenSetup {
    engine::DeviceKind Device;
    engine::Int2 Size;
    std::string_view Language;

    /// Draws only when screenshots are wanted.
    void ApplyTo(TestEngine& engine) const {
        if (std::getenv("QUARNE_SCREENSHOTS"))
            EnableGraphics(engine, Size);
        // The device kind isn't set here, so the engine must have been created with it.
        engine.Service<engine::Screen>().Size = Size;
        engine.Service<shell::GameLocalization>().SetLanguage(Language);
    }

    void ExpectAllTextFits(TestEngine& engine, std::string_view state) const {
        // Only the height goes into the name, so 1280x720 and 1600x720 are told apart by the
        // device.
        const auto name = base::Format("{0}-{1}-{2}-{3}", state, Device, Size.y, Language);
        engine.StepFor(0.2);
        EXPECT_THAT(UiDriver(engine).TextProblems(), testing::IsEmpty()) << name;
        if (std::getenv("QUARNE_SCREENSHOTS"))
            SaveScreenshot(CaptureFrame(engine), name);
    }
};

inline const ScreenSetup ScreenSetups[] = {
    {engine::DeviceKind::Desktop, {1280, 720}, "en"},  {engine::DeviceKind::Desktop, {1280, 720}, "ru"},
    {engine::DeviceKind::Desktop, {1920, 1080}, "en"}, {engine::DeviceKind::Desktop, {1920, 1080}, "ru"},
    {engine::DeviceKind::Phone, {1600, 720}, "en"},    {engine::DeviceKind::Phone, {1600, 720}, "ru"},
};

}  // namespace quarne::tests
