/*
 * Shows one chosen text and, when submitted, hangs a scrolling list of the options from the canvas
 * itself, so that the list can reach beyond the control. Opening adds a blocker over the whole
 * canvas, then the panel, its items and a watch for the cancel keys. A picked item, a press on the
 * blocker and a cancel key all end in `Dismiss`, which closes the list before it applies a choice.
 * The handles to list and blocker tell whether the dropdown is open.
 */
#include "engine/canvas/widgets/dropdown.hpp"

#include "base/format.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/canvas/widgets/scrollbar.hpp"
#include "engine/input/input.hpp"

namespace quarne::engine {

namespace {

constexpr float ArrowWidth = 34;
constexpr float ListGap = 4;
constexpr float ScrollbarWidth = 10;
// Above 1, so that the tint brightens the item's own colour.
constexpr Color HoveredItemTint{1.9f, 1.9f, 1.9f, 1};

/// Gives the object that the options go into.
SceneObject& AddScrollingColumn(SceneObject& list) {
    auto& viewport = list.AddChild<CanvasRect>("Viewport").Stretch({.Right = ScrollbarWidth});
    auto& column = viewport.Object().AddChild<VerticalLayout>("Content", StackStyle{.ExpandWidth = true});
    auto& scrollbar = list.AddChild<Scrollbar>("Scrollbar");
    scrollbar.GetRect().Span({1, 0}, {1, 1}, {-ScrollbarWidth, 0});

    // The view sits on the list and not on the viewport, so it can widen the viewport by the bar's
    // 10 units when the bar hides.
    auto& view = list.Add<ScrollView>();
    view.SetContent(column.GetRect());
    view.SetScrollbar(scrollbar);
    return column.Object();
}

// The first item gets no upper neighbour and the last no lower one, so the chain does not wrap
// around.
void LinkUpAndDown(const std::vector<Widget*>& items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->SetNavigation({.Mode = NavigationMode::Explicit,
                                     .Up = index > 0 ? items[index - 1] : nullptr,
                                     .Down = index + 1 < items.size() ? items[index + 1] : nullptr});
    }
}

}  // namespace

void Dropdown::OnCreate() {
    background = &Object().GetOrAdd<CanvasImage>();
    background->SetColor(style.BodyColor);
    Widget::OnCreate();

    caption = &Object().AddChild<Text>("Label", "", style.Label);
    caption->GetRect().Stretch({.Left = style.LabelInsets.Left, .Right = ArrowWidth});
    Object()
        .AddChild<Text>("Arrow", "▾", TextStyle{.Size = 18, .Align = Align::Center, .Color = widget_palette::Hint})
        .GetRect()
        .Span({1, 0}, {1, 1}, {-ArrowWidth, 0});
}

// The list is a child of the canvas, not of this object, so it has to be closed here or it would
// stay on screen.
void Dropdown::OnDisable() {
    Widget::OnDisable();
    Close();
}

// Closes first, because open items carry indices into the old options. With option 4 chosen, a new
// list of three leaves 2 chosen.
void Dropdown::SetOptions(std::vector<std::string> value) {
    Close();
    options = std::move(value);
    SetValueSilently(chosen);
}

// Compares after clamping: with the last of three options chosen, asking for 9 gives 2 again and
// raises nothing.
void Dropdown::SetValue(int index) {
    const int before = chosen;
    SetValueSilently(index);
    if (const int after = chosen; after != before)
        Changed.Raise(after);
}

void Dropdown::SetValueSilently(int index) {
    chosen = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    // Without options there is nothing to index, so the caption goes blank.
    caption->SetText(options.empty() ? "" : options[chosen]);
}

void Dropdown::Open() {
    auto* canvas = GetRect().GetCanvas();
    if (list || options.empty() || !canvas || !IsActiveAndEnabled())
        return;
    // Added before the panel, so that the panel as the later child lies over it and its items get
    // the pointer.
    AddBlocker(canvas->Object());

    auto& panel = canvas->Object().AddChild<CanvasImage>("Dropdown List", style.ListColor);
    panel.SetOutline(widget_palette::Edge);
    list = panel.GetRect();
    PlaceList(canvas->GetRect());

    auto& column = AddScrollingColumn(panel.Object());
    std::vector<Widget*> items;
    for (int index = 0; index < std::ssize(options); ++index)
        items.push_back(&AddItem(column, index));
    // Waits until all items exist, since each links to the one after it as well.
    LinkUpAndDown(items);
    // The index is in range: there is at least one option here, and `SetOptions` clamps the choice
    // to the list.
    items[chosen]->Select();
    panel.Object().Get<ScrollView>()->Reveal(items[chosen]->GetRect());

    cancelWatch = Service<Input>().Refreshed.Subscribe([this] { CloseIfCancelled(); });
}

// An invisible button over the whole canvas, so that a press beside the list closes it. It stays
// out of navigation, so keys cannot reach it.
void Dropdown::AddBlocker(SceneObject& canvas) {
    blocker = canvas.AddChild<CanvasImage>("Blocker", Transparent).GetRect().Stretch().IgnoreLayout().Object();
    blocker->Add<Button>([this] { Dismiss(std::nullopt); }).SetNavigation({.Mode = NavigationMode::None});
}

// Works in the canvas's local space, where y grows upwards. The gap counts twice, once towards the
// control and once towards the canvas edge. Ten options of 42 want 420, capped at 260: with 120
// below and 300 above, the list goes above at 260. With 100 below and 80 above it stays below and
// shrinks to 100.
void Dropdown::PlaceList(const CanvasRect& canvas) {
    canvas.LayOutNow();
    const Rect onScreen = GetRect().ScreenBounds();
    const Rect control = RectBetween(canvas.ToLocal(onScreen.Position), canvas.ToLocal(onScreen.Max()));
    const float roomBelow = control.Position.y - canvas.LocalBounds().Position.y - 2 * ListGap;
    const float roomAbove = canvas.LocalBounds().Max().y - control.Max().y - 2 * ListGap;
    const float wanted = std::min(style.ItemHeight * static_cast<float>(options.size()), style.MaxListHeight);

    const bool above = roomBelow < wanted && roomAbove > roomBelow;
    // The pivot is the corner next to the control, so the list grows away from it.
    list->IgnoreLayout().Place(PointOf(Align::Center), PointOf(above ? Align::BottomLeft : Align::TopLeft),
                               {control.Position.x, above ? control.Max().y + ListGap : control.Position.y - ListGap},
                               {control.Size.x, std::min(wanted, above ? roomAbove : roomBelow)});
}

Widget& Dropdown::AddItem(SceneObject& column, int index) {
    const Color color = index == chosen ? widget_palette::SoftAccent : style.ListColor;
    auto& item = column.AddChild<CanvasImage>(base::Format("Item {0}", index), color).Object();
    RectOf(item).Request({.Height = style.ItemHeight});
    item.AddChild<Text>("Item Label", options[index], style.Label).GetRect().Stretch(style.LabelInsets);

    auto& button = item.Add<Button>([this, index] { Dismiss(index); });
    // White leaves the chosen item its accent colour while selected; the others brighten.
    button.SetTints(index == chosen ? WidgetTints{.Selected = White}
                                    : WidgetTints{.Highlighted = HoveredItemTint, .Selected = HoveredItemTint});
    return button;
}

void Dropdown::CloseIfCancelled() {
    // Consumed, so that the same press does not also close the window.
    auto& input = Service<Input>();
    if (!input.WasPressed(Key::Escape) && !input.WasPressed(GamepadButton::East))
        return;
    input.Consume(Key::Escape);
    input.Consume(GamepadButton::East);
    Dismiss(std::nullopt);
}

// The focus returns to the control before the value changes, so handlers of `Changed` find the
// list closed and may move the focus themselves. A choice is dropped if the control became
// unusable meanwhile.
void Dropdown::Dismiss(std::optional<int> choice) {
    Close();
    if (Navigation().Mode != NavigationMode::None)
        Select();
    if (choice && IsUsable())
        SetValue(*choice);
}

// Also called with nothing open, hence the checks.
void Dropdown::Close() {
    cancelWatch.Reset();
    if (list)
        list->Object().Destroy();
    if (blocker)
        blocker->Destroy();
}

}  // namespace quarne::engine
