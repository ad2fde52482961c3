/*
 * Flattens the tree of rectangles below a canvas into a list of nodes in drawing order, from which
 * both the mesh and pointer hits are worked out. `MarkChanged` keeps the greatest pending change,
 * and `Refresh` settles it: layout if needed, then placement, then news of new sizes. `HitAt` and
 * `Mesh` refresh first, so they can be called at any time while the canvas is enabled.
 */
#include "engine/canvas/canvas.hpp"

#include "engine/canvas/canvas_system.hpp"
#include "engine/canvas/graphics/graphic.hpp"
#include "engine/canvas/graphics/painter.hpp"
#include "engine/canvas/layout/layout_pass.hpp"
#include "engine/canvas/text/glyph_atlas.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/screen.hpp"

#include <cmath>

namespace quarne::engine {

namespace {

/// Whoever hears of a resize may resize something else. What has not settled by then waits for the next frame.
constexpr int MaxLayoutRounds = 4;

}  // namespace

/// An object as it stands on the screen.
struct Canvas::Node {
    CanvasRect* Source = nullptr;
    Graphic* Content = nullptr;
    Rect Bounds;
    PaintState State;
    bool BlocksPointer = true;
    std::uint32_t PoseVersion = 0;
};

Canvas::Canvas(CanvasStyle initialStyle) : style(initialStyle), mesh(std::make_unique<CanvasMesh>()) {}

Canvas::~Canvas() = default;

void Canvas::SetStyle(const CanvasStyle& value) {
    style = value;
    MarkChanged(CanvasChange::Layout);
    Service<CanvasSystem>().Sort();
}

// Mixes the two ratios as powers: a screen of 3840 by 1080 against 1920 by 1080 has ratios 2 and
// 1, and a match of 0.5 gives the square root of 2, about 1.41. The screen counts as at least one
// pixel each way, so the scale stays above zero.
float Canvas::Scale() const {
    if (!style.Reference)
        return 1;
    const Vec2 ratio = Vec2(glm::max(Service<Screen>().Size, Int2(1))) / *style.Reference;
    return std::pow(ratio.x, 1 - style.MatchHeight) * std::pow(ratio.y, style.MatchHeight);
}

void Canvas::OnCreate() {
    GetRect().ownCanvas = this;
    // A canvas further up may have been showing these objects.
    if (const auto* above = GetRect().ParentRect())
        above->Invalidate(CanvasChange::Layout);
}

void Canvas::OnEnable() {
    MarkChanged(CanvasChange::Layout);
    Service<CanvasSystem>().Show(*this);
}

void Canvas::OnDisable() {
    Service<CanvasSystem>().Hide(*this);
}

void Canvas::Refresh() {
    // Code called during a refresh may ask for the mesh or a hit. Without this guard it would
    // rebuild the nodes while `ReportResizes` walks them.
    if (refreshing || !IsActiveAndEnabled())
        return;
    NoticeOutsideChanges();

    refreshing = true;
    for (int round = 0; round < MaxLayoutRounds && pending >= CanvasChange::Placement; ++round) {
        // Reset before the work, so that a change marked during it raises `pending` again and
        // earns another round. Paint remains, as new places need a new mesh.
        const bool needsLayout = std::exchange(pending, CanvasChange::Paint) == CanvasChange::Layout;
        if (needsLayout) {
            Guarded(Object().Name(), [&] { LayoutPass::Run(GetRect()); });
            ++layoutCount;
        }
        PlaceNodes();
        if (needsLayout)
            ReportResizes();
    }
    refreshing = false;
}

void Canvas::NoticeOutsideChanges() {
    const Int2 screenSize = Service<Screen>().Size;
    if (std::exchange(laidOutFor, screenSize) != screenSize)
        MarkChanged(CanvasChange::Layout);

    // The nodes may be read only while no placement is pending. The same condition ends the search
    // at the first object that moved.
    for (auto node = nodes.begin(); pending < CanvasChange::Placement && node != nodes.end(); ++node) {
        if (node->Source->Object().PoseVersion() != node->PoseVersion)
            MarkChanged(CanvasChange::Placement);
    }
}

void Canvas::PlaceNodes() {
    nodes.clear();
    AddNode(GetRect(), {.Bounds = GetRect().LocalBounds(),
                        .State = {.Transform = GetRect().ScreenTransform(), .Clip = {.Size = laidOutFor}}});
}

void Canvas::PlaceChildren(const SceneObject& object, const Node& parent) {
    ForEachChildRect(object, [&](CanvasRect& rect) {
        // Starting from a copy of the parent passes on its alpha, clip and pointer blocking.
        Node node = parent;
        node.Bounds = rect.LocalBoundsWithin(parent.Bounds);
        node.State.Transform = parent.State.Transform * rect.TransformWithin(parent.Bounds);
        AddNode(rect, node);
    });
}

void Canvas::AddNode(CanvasRect& rect, Node node) {
    const auto& object = rect.Object();
    if (const auto* group = object.Get<WidgetGroup>(); group && group->IsEnabled()) {
        // Groups multiply down the tree: 0.5 within 0.5 shows at 0.25.
        node.State.Alpha *= group->Alpha();
        node.BlocksPointer = node.BlocksPointer && group->BlocksPointer();
    }
    auto* graphic = object.Get<Graphic>();
    node.Source = &rect;
    node.Content = graphic && graphic->IsEnabled() ? graphic : nullptr;
    node.PoseVersion = object.PoseVersion();
    nodes.push_back(node);
    if (rect.shownOn != this)
        rect.shownOn = this;

    // The node is already stored, so the clip cuts the children but not the rectangle itself.
    if (rect.ClipsChildren())
        node.State.Clip = Intersection(node.State.Clip, SnapToPixels(node.State.Transform.Apply(node.Bounds)));
    PlaceChildren(object, node);
}

void Canvas::ReportResizes() {
    for (const auto& node : nodes) {
        auto& rect = *node.Source;
        // An earlier handler may have destroyed this object. The size is stored before the signal,
        // so each new size is reported once.
        if (rect.IsAlive() && std::exchange(rect.reportedSize, node.Bounds.Size) != node.Bounds.Size)
            Guarded(rect.Object().Name(), [&] { rect.Resized.Raise(); });
    }
}

Graphic* Canvas::HitAt(Vec2 pixel) {
    if (!IsActiveAndEnabled())
        return nullptr;
    Refresh();
    // Backwards through the drawing order, so what is drawn last is hit first. The upright box is
    // tested before `Undo`, which gives (0, 0) for a scale of zero and could then seem to hit from
    // afar.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->Content && node->Content->IsHitTarget() && node->BlocksPointer && node->State.Clip.Contains(pixel) &&
            node->State.Transform.Apply(node->Bounds).Contains(pixel) &&
            node->Bounds.Contains(node->State.Transform.Undo(pixel)))
            return node->Content;
    }
    return nullptr;
}

const CanvasMesh& Canvas::Mesh() {
    Refresh();
    if (IsActiveAndEnabled() &&
        (pending != CanvasChange::None || paintedAtlasEdition != Service<GlyphAtlas>().Edition()))
        Repaint();
    return *mesh;
}

void Canvas::Repaint() {
    auto& atlas = Service<GlyphAtlas>();
    // Noted before painting: if painting changes the atlas, the editions differ and the next
    // `Mesh` paints again.
    paintedAtlasEdition = atlas.Edition();
    // A layout or placement left over from the last round stays pending for the next refresh.
    if (pending == CanvasChange::Paint)
        pending = CanvasChange::None;

    mesh->Clear();
    for (const auto& node : nodes) {
        if (!node.Content || node.State.Alpha <= 0)
            continue;
        Painter painter(*mesh, atlas, Scale(), node.State);
        node.Content->Paint(painter, node.Bounds);
    }
}

}  // namespace quarne::engine
