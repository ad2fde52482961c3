/*
 * Holds non-owning pointers to widgets that live under the parent object, so the setters are for
 * use only while that parent exists. The compact and the full log are separate strings next to the
 * `detailed` flag, so switching between them needs no new call of SetLog.
 */
#pragma once

#include "engine/scene/scene_object.hpp"

namespace quarne::engine {
class Button;
class CanvasImage;
class Slider;
class Text;
class WidgetGroup;
}  // namespace quarne::engine

namespace quarne::shell {

class GameLocalization;

/// The widgets of the loading screen. They are children of `parent` and go with it.
class LoadingScreenView {
public:
    // Both callbacks are taken by value; what they capture by reference or pointer must live as
    // long as the buttons can be pressed.
    LoadingScreenView(engine::SceneObject& parent, std::function<void()> retry, std::function<void()> cancel);
    // Two copies would steer the same widgets. Declaring the copy operations also leaves the class
    // without implicit moves.
    LoadingScreenView(const LoadingScreenView&) = delete;
    LoadingScreenView& operator=(const LoadingScreenView&) = delete;

    void SetStatus(std::string_view text);
    void SetProgress(float fraction);
    void SetLog(std::string compact, std::string full);
    void SetFailureVisual(bool failed);
    void SetInteraction(bool enabled);
    void SetAlpha(float alpha);
    /// Retry takes the keyboard's focus when it appears.
    void ShowRetry(bool shown);
    void ShowCancel(bool shown);

private:
    engine::SceneObject& BuildBackdrop(engine::SceneObject& parent);
    void BuildProgressRow(engine::SceneObject& card);
    void BuildLogPanel(engine::SceneObject& card);
    engine::Button& AddButton(engine::SceneObject& row, std::string_view labelKey, std::function<void()> action);
    void RefreshLog();

    // A reference, so the localization service must outlive the view.
    const GameLocalization& texts;
    engine::WidgetGroup* group = nullptr;
    engine::Text* status = nullptr;
    engine::Slider* progress = nullptr;
    engine::Text* percentage = nullptr;
    engine::CanvasImage* logPanel = nullptr;
    engine::Text* logText = nullptr;
    engine::Button* detailsButton = nullptr;
    engine::Button* retryButton = nullptr;
    engine::Button* cancelButton = nullptr;
    std::string compactLog;
    std::string detailedLog;
    bool detailed = true;
};

}  // namespace quarne::shell
