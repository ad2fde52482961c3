#pragma once

#include "screens/characters/character_list.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::engine {
class Button;
class Text;
class TextField;
}  // namespace quarne::engine

namespace quarne::screens {

/// The widgets of the character screen: a list page and a creation page between a heading and a footer.
class CharacterSelectionView {
public:
    enum class Page { List, Create };

    /// In UTF-16 units.
    static constexpr std::size_t MaxNameLength = 24;

    /// Makes the object a canvas and builds on it, with the list page in front.
    explicit CharacterSelectionView(engine::SceneObject& root);

    void ShowPage(Page page);
    Page ShownPage() const;
    void SetInteractable(bool idle, bool canEnter) const;
    void SetStatus(std::string_view message) const;
    void SetError(std::string_view message) const;
    /// The last few lines stay.
    void AddNetworkLine(std::string_view line);

    CharacterList& List() { return *list; }

    engine::TextField* NameInput = nullptr;
    engine::Button* CreateSubmitButton = nullptr;
    engine::Button* CreateBackButton = nullptr;
    engine::Button* EnterButton = nullptr;
    engine::Button* CreateCharacterButton = nullptr;
    engine::Button* CancelButton = nullptr;

private:
    void BuildHeading(engine::SceneObject& column);
    void BuildPages(engine::SceneObject& column);
    void BuildCreateForm();
    void BuildFooter(engine::SceneObject& column);

    engine::Text* statusText = nullptr;
    engine::Text* networkDebugText = nullptr;
    engine::SceneObject* listPage = nullptr;
    engine::SceneObject* createPage = nullptr;
    std::optional<CharacterList> list;
    std::vector<std::string> networkDebugLines;
};

}  // namespace quarne::screens
