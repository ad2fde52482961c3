#pragma once

#include "protocol/records/character.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace quarne::engine {
class CanvasImage;
class SceneObject;
class ScrollView;
}  // namespace quarne::engine

namespace quarne::screens {

/// The characters as a scrolling column of cards.
class CharacterList {
public:
    using Chosen = std::function<void(const protocol::CharacterSummary&)>;

    static constexpr std::size_t MaxVisibleCharacters = 6;

    /// Fills the page, and its objects go with that.
    explicit CharacterList(engine::SceneObject& page);

    void Rebuild(std::span<const protocol::CharacterSummary> characters, const Chosen& whenChosen);
    /// Colours that character's card as the chosen one and scrolls to it.
    void Highlight(std::uint64_t characterId) const;

private:
    struct Card {
        std::uint64_t CharacterId;
        engine::CanvasImage* Body;
        engine::CanvasImage* Badge;
    };

    Card CreateCard(const protocol::CharacterSummary& character, const Chosen& whenChosen) const;

    engine::ScrollView* scrollView;
    std::vector<Card> cards;
};

}  // namespace quarne::screens
