#pragma once

#include "engine/scene/scene_object.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::engine {
class Button;
class CanvasImage;
class ScrollView;
class Text;
}  // namespace quarne::engine

namespace quarne::ui {

/// The frame of the settings window: tabs, header, scrolling page area and footer. It is worked by pointer and touch,
/// and takes no part in navigation by keys.
class SettingsMenuView {
public:
    enum class SaveState { Saved, Unsaved, Failed };

    struct Tab {
        std::string_view PageId;
        std::string_view Title;
        std::function<void()> Chosen;
    };
    struct Actions {
        std::function<void()> Reset;
        std::function<void()> Back;
        std::function<void()> Apply;
    };

    /// Starts hidden.
    SettingsMenuView(engine::SceneObject& parent, const std::vector<Tab>& pageTabs, const Actions& actions);

    /// Null once the parent is destroyed; nothing else may be called then.
    engine::SceneObject* Root() const { return root.Get(); }
    engine::SceneObject& PageParent() const;

    void ShowHeader(std::string_view titleKey, std::string_view descriptionKey);
    /// For a page that was just built: scrolls to its top and marks its tab.
    void PresentPage(std::string_view pageId);
    void ShowSaveState(SaveState state);

private:
    struct TabParts {
        std::string PageId;
        engine::Button* Button;
        engine::CanvasImage* Indicator;
    };

    void BuildSidebar(const std::vector<Tab>& pageTabs);
    void AddNavigationButton(engine::SceneObject& sidebar, const Tab& tab);
    void BuildHeader();
    void BuildPageArea();
    void BuildFooter(const Actions& actions);

    engine::Handle<engine::SceneObject> root;
    std::vector<TabParts> tabs;
    engine::Text* pageTitle = nullptr;
    engine::Text* pageDescription = nullptr;
    engine::Text* dirtyIndicator = nullptr;
    engine::ScrollView* contentScroll = nullptr;
};

}  // namespace quarne::ui
