/*
 * Creates the themed widgets under a parent, each with a name and the size that it asks of the
 * layout. The functions go through Create and then set what the caller passed in. Those setters
 * use parts made in the widget's OnCreate, so they count on AddChild having run it.
 */
#include "ui/widgets/quarne_ui_factory.hpp"

#include "ui/widgets/quarne_ui_theme.hpp"

namespace quarne::ui::QuarneUiFactory {
namespace {

using engine::SceneObject;

constexpr engine::SizeRequest ControlSize{.Height = QuarneUiTheme::ControlHeight};
// For the cards that stand in for a list and so take the height that their neighbours leave.
constexpr engine::SizeRequest RemainingHeight{.FlexibleHeight = 1};

template <class T>
T& Create(SceneObject& parent, std::string name, const engine::SizeRequest& size = {}) {
    auto& widget = parent.AddChild<T>(std::move(name));
    widget.GetRect().Request(size);
    return widget;
}

}  // namespace

QuarneButton& Button(SceneObject& parent, std::string name, std::string_view label, std::function<void()> action) {
    auto& button = Create<QuarneButton>(parent, std::move(name), ControlSize);
    button.Configure(label, std::move(action));
    return button;
}

QuarneIconButton& IconButton(SceneObject& parent, std::string name, std::string_view label,
                             engine::Asset<engine::Sprite> icon, std::function<void()> action) {
    auto& button = Create<QuarneIconButton>(parent, std::move(name), ControlSize);
    button.Configure(label, std::move(action));
    // A null icon is allowed and leaves the picture hidden.
    button.SetIcon(std::move(icon));
    return button;
}

QuarneItemSlot& ItemSlot(SceneObject& parent, std::string name, engine::Vec2 size) {
    return Create<QuarneItemSlot>(parent, std::move(name), {.Width = size.x, .Height = size.y});
}

QuarneSearchField& SearchField(SceneObject& parent, std::string name, std::string_view placeholder) {
    auto& field = Create<QuarneSearchField>(parent, std::move(name), ControlSize);
    // Replaces the default placeholder that the field gave itself in OnCreate.
    field.Configure(placeholder);
    return field;
}

QuarneLoadingOverlay& LoadingOverlay(SceneObject& parent, std::string name) {
    // No size is asked for, since the overlay stretches over its parent and ignores the layout. It
    // stays hidden until Show.
    return Create<QuarneLoadingOverlay>(parent, std::move(name));
}

QuarneEmptyState& EmptyState(SceneObject& parent, std::string name) {
    // Unlike the overlay, the card does not hide itself in OnCreate; QuarneStatePresenter::Apply
    // hides it when another state is shown.
    return Create<QuarneEmptyState>(parent, std::move(name), RemainingHeight);
}

QuarneErrorState& ErrorState(SceneObject& parent, std::string name) {
    return Create<QuarneErrorState>(parent, std::move(name), RemainingHeight);
}

QuarneTabs& Tabs(SceneObject& parent, std::string name) {
    // The strip is empty until SetTabs fills it with buttons that ask for this same height.
    return Create<QuarneTabs>(parent, std::move(name), {.Height = QuarneUiTheme::CompactHeight});
}

QuarneTableRow& TableRow(SceneObject& parent, std::string name) {
    // The row asks for its RowHeight itself, in OnCreate.
    return Create<QuarneTableRow>(parent, std::move(name));
}

}  // namespace quarne::ui::QuarneUiFactory
