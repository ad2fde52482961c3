/*
 * Gives controls their shared behaviour: they show their state as a tint, turn clicks into submits
 * and pass selection on in a direction. Pointer, selection and enabling events change the state
 * and then call RefreshLook, which picks the wanted tint and starts a fade that OnUpdate carries
 * on frame by frame. Which widget is selected is kept by the Focus service, not here. Neighbour
 * searches the active widgets for the cheapest one to reach, and OnMove selects it.
 */
#include "engine/canvas/widgets/widget.hpp"

#include "engine/canvas/events/pointers.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"

namespace quarne::engine {

namespace {

constexpr Color LockedCaptionTint{1, 1, 1, 0.5f};

void TintCaptions(const SceneObject& widget, Color tint) {
    for (const auto* child : widget.Children()) {
        if (auto* caption = child->Get<Text>())
            caption->SetTint(tint);
    }
}

/// False for a widget behind a dialog's shade. One that is merely scrolled out of sight counts as its view does.
bool IsWithinReach(const Widget& widget) {
    // A widget scrolled out of its view would fail a hit test at its own centre, so the view's
    // rectangle is tested in its place.
    const auto* view = widget.Object().GetInParents<ScrollView>();
    const auto& rect = view ? view->GetRect() : widget.GetRect();
    const auto* hit = widget.Service<Pointers>().HitAt(rect.ScreenBounds().Center());
    return hit && hit->IsWithin(rect.Object());
}

/// Lower is better: near, and straight ahead rather than off to the side. Nothing for what is not ahead at all.
std::optional<float> TravelCost(const Rect& from, const Rect& to, Vec2 direction) {
    constexpr float SidewaysWeight = 4;
    constexpr float TieBreakWeight = 0.01f;
    const Vec2 between = to.Center() - from.Center();
    const Vec2 along = glm::abs(direction);
    // The centre must lie ahead by at least half the smaller extent along the direction. For two
    // heights of 40 that is 20, so a widget in the same row is no candidate for a vertical move.
    if (glm::dot(between, direction) < glm::dot(glm::min(from.Size, to.Size), along) / 2)
        return std::nullopt;
    // The gap is the space between the edges on each axis, or 0 where they overlap. With two 100
    // by 40 widgets whose centres are (0, 60) apart and a vertical move, the gap is (0, 20) and
    // the cost 20 + 0 + 0.6 = 20.6. At (150, 60) apart the gap is (50, 20), and the sideways part
    // alone adds 200.
    const Vec2 gap = glm::max(glm::abs(between) - (from.Size + to.Size) * 0.5f, 0.0f);
    return glm::dot(gap, along) + glm::dot(gap, 1.0f - along) * SidewaysWeight + glm::length(between) * TieBreakWeight;
}

}  // namespace

void Widget::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value)
        RefreshLook();
}

bool Widget::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the widget's own object and goes up to the root. One enabled, locked
    // group on the way is enough to lock the widget, while a disabled group has no say.
    for (const auto* object = &Object(); object; object = object->Parent()) {
        if (const auto* group = object->Get<WidgetGroup>(); group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return true;
}

bool Widget::IsSelected() const {
    return Service<Focus>().Selected() == &Object();
}

void Widget::Select() {
    Service<Focus>().Select(&Object());
}

void Widget::SetTints(const WidgetTints& value) {
    tints = value;
    RefreshLook();
}

void Widget::SetTargetGraphic(Graphic* value) {
    // The old graphic gets its neutral look back, since nothing here will touch it again. The new
    // value may be null, in which case RefreshLook does nothing.
    if (targetGraphic) {
        targetGraphic->SetTint(White);
        targetGraphic->SetFocusRing(false);
    }
    targetGraphic = value;
    RefreshLook();
}

Widget* Widget::Neighbour(FocusDirection direction) const {
    if (navigation.Mode == NavigationMode::None)
        return nullptr;
    if (navigation.Mode == NavigationMode::Explicit) {
        // The direction's numeric value is the index, so this order must match that of the
        // FocusDirection enumerators.
        const std::array named{&navigation.Up, &navigation.Down, &navigation.Left, &navigation.Right};
        return named[static_cast<std::size_t>(direction)]->Get();
    }

    GetRect().LayOutNow();
    const Rect from = GetRect().ScreenBounds();
    Widget* best = nullptr;
    float bestCost = 0;
    for (auto* candidate : Service<Focus>().ActiveWidgets()) {
        if (candidate == this || candidate->navigation.Mode == NavigationMode::None || !candidate->IsUsable())
            continue;
        const auto cost = TravelCost(from, candidate->GetRect().ScreenBounds(), VectorOf(direction));
        // The hit test comes last and runs only for a candidate that would win. On equal costs the
        // one found first stays.
        if (cost && (!best || *cost < bestCost) && IsWithinReach(*candidate)) {
            best = candidate;
            bestCost = *cost;
        }
    }
    return best;
}

void Widget::CatchPointerEverywhere() {
    if (!Object().Get<Graphic>())
        Object().Add<CanvasImage>(Transparent);
}

Color Widget::WantedTint() const {
    // The order decides which state shows when several hold: a pressed widget under the pointer
    // looks pressed, and an unusable one looks disabled whatever else is true.
    if (!IsUsable())
        return tints.Disabled;
    if (pressed)
        return tints.Pressed;
    if (hoveringPointers > 0)
        return tints.Highlighted;
    return IsSelected() ? tints.Selected : tints.Normal;
}

void Widget::RefreshLook() {
    if (!targetGraphic || !IsActiveAndEnabled())
        return;
    targetGraphic->SetFocusRing(IsSelected() && Service<Focus>().IsShown() && IsUsable());
    TintCaptions(Object(), IsUsable() ? White : LockedCaptionTint);
    // Starting from the tint on screen lets a new state interrupt a running fade without a jump.
    fadeFrom = targetGraphic->Tint();
    fadeTo = WantedTint();
    // A widget that is only just being shown has no earlier look to fade from.
    fadeProgress = shownInFrame == Time().Frame || tints.FadeSeconds <= 0 ? 1 : 0;
    if (fadeProgress == 1)
        targetGraphic->SetTint(fadeTo);
}

void Widget::OnCreate() {
    CanvasElement::OnCreate();
    targetGraphic = Object().Get<Graphic>();
}

void Widget::OnEnable() {
    shownInFrame = Time().Frame;
    RefreshLook();
}

void Widget::OnDisable() {
    // A press must not carry over to the next time the widget is enabled.
    pressed = false;
}

void Widget::OnUpdate() {
    if (fadeProgress >= 1 || !targetGraphic)
        return;
    // RefreshLook starts a fade only when FadeSeconds is positive. With 0.1 and a frame of 0.02
    // seconds, each update adds 0.2.
    fadeProgress += Time().UnscaledDelta / tints.FadeSeconds;
    targetGraphic->SetTint(fadeProgress < 1 ? Lerp(fadeFrom, fadeTo, fadeProgress) : fadeTo);
}

void Widget::OnPointerEnter(const PointerEvent&) {
    ++hoveringPointers;
    RefreshLook();
}

void Widget::OnPointerExit(const PointerEvent&) {
    // Hovering is a count because several pointers may be over the widget at once. It stops at 0
    // if an exit comes without its enter.
    hoveringPointers = std::max(hoveringPointers - 1, 0);
    RefreshLook();
}

void Widget::OnPointerDown(const PointerEvent& event) {
    pressed = pressed || event.Button == PointerButton::Primary;
    RefreshLook();
}

void Widget::OnPointerUp(const PointerEvent& event) {
    pressed = pressed && event.Button != PointerButton::Primary;
    RefreshLook();
}

void Widget::OnClick(const PointerEvent& event) {
    if (Accepts(event))
        OnSubmit();
}

void Widget::OnMove(FocusDirection direction) {
    // A neighbour named explicitly comes back from Neighbour without a test of its state, hence
    // the check here.
    if (auto* next = Neighbour(direction); next && next->IsActiveAndEnabled())
        next->Select();
}

}  // namespace quarne::engine
