#pragma once

#include "engine/scene/handle.hpp"
#include "ui/states/quarne_state_model.hpp"

namespace quarne::engine {
class SceneObject;
class Widget;
}  // namespace quarne::engine

namespace quarne::ui {

class QuarneEmptyState;
class QuarneErrorState;
class QuarneLoadingOverlay;

/// Shows a state in a window: its content, or the view that stands in for it, and locked or usable controls.
class QuarneStatePresenter {
public:
    /// Each may be left out.
    struct Parts {
        engine::Handle<engine::SceneObject> Content;
        engine::Handle<QuarneLoadingOverlay> Loading;
        engine::Handle<QuarneEmptyState> Empty;
        engine::Handle<QuarneErrorState> Error;
        std::vector<engine::Handle<engine::Widget>> Controls;
        bool KeepContentOnEmpty = false;
        bool KeepContentOnError = false;
    };

    explicit QuarneStatePresenter(Parts windowParts) : parts(std::move(windowParts)) {}

    /// A blank message stands for the state's usual one. `retry` gets a button only where `canRetry` is set.
    void Apply(QuarneComponentState state, std::string_view message = {}, bool canRetry = false,
               std::function<void()> retry = {});
    QuarneComponentState Current() const { return current; }

private:
    bool ShowsContent() const;
    bool AllowsInput() const;
    void HideViews() const;
    void ShowView(std::string_view message, std::function<void()> retry) const;

    Parts parts;
    QuarneComponentState current = QuarneComponentState::Loading;
};

}  // namespace quarne::ui
