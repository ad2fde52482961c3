#pragma once

#include "ui/items/quarne_item_slot.hpp"

#include <array>

namespace quarne::ui {
class QuarneButton;
}

namespace quarne::screens {

/// The look of the inventory: one page of slots between a header and a footer. It knows nothing of the server.
///
/// Its signals name the slots that the player saw, even while another page is on its way.
class InventoryWindow final : public engine::Component {
public:
    static constexpr int Columns = 6;
    static constexpr int PageSize = 24;

    /// Shows as many cells as there are contents, the first of them being the slot `firstSlot`.
    void ShowPage(std::uint16_t firstSlot, std::vector<ui::QuarneItemSlot::Content> contents);
    std::uint16_t FirstShownSlot() const { return shownOffset; }
    void MarkSelected(std::optional<std::uint16_t> slot);
    void SetStatus(std::string_view text);
    void SetRevision(std::string_view text);
    void SetPaging(bool hasPrevious, bool hasNext);

    base::Signal<> CloseClicked;
    /// -1 for the previous page, +1 for the next.
    base::Signal<int> PageTurned;
    base::Signal<std::uint16_t> SlotClicked;
    base::Signal<std::uint16_t> SlotRightClicked;
    /// From the first slot to the second.
    base::Signal<std::uint16_t, std::uint16_t> SlotDragged;

private:
    void OnCreate() override;
    void BuildHeader(engine::SceneObject& panel);
    void BuildGrid(engine::SceneObject& panel);
    void BuildFooter(engine::SceneObject& panel);
    void OnDropped(const ui::QuarneItemSlot& dragged, std::size_t targetCell);
    std::uint16_t SlotOf(std::size_t cell) const { return static_cast<std::uint16_t>(shownOffset + cell); }

    std::uint16_t shownOffset = 0;
    std::array<ui::QuarneItemSlot*, PageSize> cells{};
    engine::Text* revisionText = nullptr;
    engine::Text* statusText = nullptr;
    ui::QuarneButton* previousButton = nullptr;
    ui::QuarneButton* nextButton = nullptr;
};

}  // namespace quarne::screens
