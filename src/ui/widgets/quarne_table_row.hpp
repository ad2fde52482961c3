#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {
class Text;
}

namespace quarne::ui {

/// A row of text cells. It keeps the cells that it once made, and hides those it does not need.
class QuarneTableRow final : public engine::CanvasElement {
public:
    /// A width up to this is a share of the free room; a larger one is in canvas units.
    static constexpr float LargestShare = 8;

    /// A column without a width gets a share of 1.
    void SetColumns(const std::vector<std::string>& values, const std::vector<float>& widths = {}, bool header = false,
                    bool alternate = false);
    /// Hidden ones included.
    std::size_t CellCount() const { return cells.size(); }

private:
    void OnCreate() override;

    std::vector<engine::Handle<engine::Text>> cells;
};

}  // namespace quarne::ui
