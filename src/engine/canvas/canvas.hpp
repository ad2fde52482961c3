#pragma once

#include "engine/canvas/canvas_element.hpp"

namespace quarne::engine {

class CanvasMesh;
class Graphic;

struct CanvasStyle {
    /// Higher orders are drawn later and meet the pointer first.
    int Order = 0;
    /// The screen size at which a canvas unit is one pixel. Without one it always is.
    std::optional<Vec2> Reference = Vec2(1920, 1080);
    /// 0 scales with the screen's width, 1 with its height.
    float MatchHeight = 0.5f;
};

/// A layer of interface over the whole screen, also when its object lies below another canvas. The objects below it
/// are drawn in the order of the tree. It does no work in a frame in which none of them changed.
class Canvas final : public CanvasElement {
public:
    explicit Canvas(CanvasStyle initialStyle = {});
    ~Canvas() override;

    const CanvasStyle& Style() const { return style; }
    void SetStyle(const CanvasStyle& value);
    /// Pixels for each canvas unit.
    float Scale() const;

    /// Works out the layout and the places on the screen, if anything changed.
    void Refresh();
    /// The topmost graphic that takes the pointer at this point of the screen.
    Graphic* HitAt(Vec2 pixel);
    const CanvasMesh& Mesh();
    void MarkChanged(CanvasChange change) { pending = std::max(pending, change); }

    std::uint64_t LayoutCount() const { return layoutCount; }

private:
    struct Node;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void NoticeOutsideChanges();
    void PlaceNodes();
    void PlaceChildren(const SceneObject& object, const Node& parent);
    void AddNode(CanvasRect& rect, Node node);
    void ReportResizes();
    void Repaint();

    CanvasStyle style;
    CanvasChange pending = CanvasChange::Layout;
    bool refreshing = false;
    Int2 laidOutFor{0};
    std::uint64_t layoutCount = 0;
    /// In drawing order. Valid only while no placement is pending.
    std::vector<Node> nodes;
    std::unique_ptr<CanvasMesh> mesh;
    std::uint32_t paintedAtlasEdition = 0;
};

}  // namespace quarne::engine
