/*
 * Makes the controls, rows and cards of the settings window, so that they share one look and one
 * way of asking for space. The Create functions add an object under a parent, and the Add
 * functions build on them to give finished pieces such as a labelled slider row. Sizes are mostly
 * not set directly but requested through SetHeight, SetWidth, SetFlexible and SetYieldingWidth,
 * and the layout of the parent shares out the space. Texts go through CreateText, which binds them
 * to the localization. Values and change callbacks of sliders, dropdowns and toggles are left to
 * the caller, who gets the widget back.
 */
#include "ui/settings/settings_ui_factory.hpp"

#include "base/text.hpp"
#include "engine/canvas/layout/stack_layout.hpp"
#include "engine/canvas/widgets/dropdown.hpp"
#include "engine/canvas/widgets/slider.hpp"
#include "engine/canvas/widgets/toggle.hpp"
#include "shell/localization/game_localization_ui.hpp"
#include "ui/settings/settings_dropdown_positioner.hpp"

namespace quarne::ui::SettingsUiFactory {

using namespace engine;

namespace {

constexpr Color SectionColor{0.026f, 0.04f, 0.061f, 1};
constexpr Color SectionOutline{0.12f, 0.18f, 0.26f, 0.9f};
constexpr Color RowColor{0.028f, 0.044f, 0.066f, 1};
constexpr Color RowOutline{0.085f, 0.13f, 0.19f, 0.75f};
constexpr Color ButtonOutline{0.12f, 0.2f, 0.3f, 0.8f};
constexpr Color PrimaryButtonOutline{0.14f, 0.62f, 1, 0.95f};
constexpr Color ControlOutline{0.12f, 0.2f, 0.3f, 0.85f};
constexpr Color ListColor{0.025f, 0.045f, 0.07f, 1};
constexpr Color BadgeColor{0.035f, 0.08f, 0.13f, 1};
constexpr Color SeparatorColor{0.12f, 0.18f, 0.26f, 0.72f};

constexpr WidgetTints ButtonTints{.Highlighted{1.16f, 1.16f, 1.16f, 1},
                                  .Pressed{0.78f, 0.84f, 0.92f, 1},
                                  .Selected{1.16f, 1.16f, 1.16f, 1},
                                  .Disabled{0.35f, 0.35f, 0.35f, 0.6f}};

constexpr float LabelWidth = 290;
constexpr float ToggleLabelWidth = 360;

// Object names come from the text passed in: "Audio" and "Row" give "AudioRow". Two rows with the
// same label under one parent therefore get the same name.
std::string NameOf(std::string_view text, std::string_view kind) {
    return std::string(text).append(kind);
}

SceneObject& CreateOutlined(SceneObject& parent, std::string name, Color body, Color outline) {
    auto& image = CreateImage(parent, std::move(name), body);
    AddOutline(image, outline);
    return image.Object();
}

// Turns an object that already exists into a row, so that outlined and plain rows share the same
// layout. It returns that object to let the callers chain.
SceneObject& MakeRow(SceneObject& row, Insets padding, float spacing, float height) {
    row.Add<HorizontalLayout>(
        StackStyle{.Padding = padding, .Spacing = spacing, .Align = Align::Center, .ExpandHeight = true});
    SetHeight(row, height);
    return row;
}

/// On a narrow screen a row's label and control give way, so that the row stays inside its page.
void SetYieldingWidth(SceneObject& target, float width) {
    // Half the wished width is the floor: a label of 290 can shrink to 145 and no further.
    RectOf(target).Request({.Width = width, .MinWidth = width / 2});
}

SceneObject& CreateLabelledRow(SceneObject& parent, std::string_view label, float height, float labelWidth) {
    auto& row = CreateSettingRow(parent, NameOf(label, "Row"), height);
    // AddRowLabel makes the label flexible, so on a wide page the label takes the spare width and
    // the control added after it ends up at the right.
    SetYieldingWidth(AddRowLabel(row, label).Object(), labelWidth);
    return row;
}

Text& AddValueBadge(SceneObject& row, std::string_view label) {
    auto& badge = CreateImage(row, NameOf(label, "ValueBadge"), BadgeColor);
    // The badge only displays a value, so it is kept from catching the pointer.
    badge.SetHitTarget(false);
    // A fixed width keeps the slider beside it from moving when the text changes, for example from
    // "80%" to "100%".
    SetWidth(badge.Object(), 84);

    // The text starts empty and is not bound to a key, since the caller writes the slider's value
    // into it.
    auto& value = badge.Object().AddChild<Text>(
        "Text", "", TextStyle{.Size = 15, .Bold = true, .Align = Align::Center, .Color = AccentColor, .Wrap = false});
    Stretch(value.GetRect());
    return value;
}

}  // namespace

CanvasImage& CreateImage(SceneObject& parent, std::string name, Color color) {
    return parent.AddChild<CanvasImage>(std::move(name), color);
}

SceneObject& CreatePanel(SceneObject& parent, std::string name) {
    auto& image = CreateImage(parent, std::move(name), CardColor);
    AddShadow(image, 0.52f, {0, -8});
    // Gives the panel a neutral rectangle to start from, so that no earlier offset or size is left
    // in it.
    ResetForLayout(image.GetRect());
    return image.Object();
}

SceneObject& CreateVerticalContainer(SceneObject& parent, std::string name, Insets padding, float spacing) {
    auto& layout = parent.AddChild<VerticalLayout>(
        std::move(name), StackStyle{.Padding = padding, .Spacing = spacing, .Align = Align::Top, .ExpandWidth = true});
    ResetForLayout(layout.GetRect());
    return layout.Object();
}

SceneObject& CreateSectionCard(SceneObject& parent, std::string name, float padding, float spacing) {
    auto& card = CreateOutlined(parent, std::move(name), SectionColor, SectionOutline);
    card.Add<VerticalLayout>(StackStyle{.Padding = Insets::All(padding), .Spacing = spacing, .ExpandWidth = true});
    // The height follows the content, so rows may be added after the card is returned and the card
    // grows with them.
    RectOf(card).FitToContent(Fit::Height);
    return card;
}

SceneObject& CreateSettingRow(SceneObject& parent, std::string name, float height) {
    // The outlined kind of row, with its own background. CreateRow gives the bare kind, with
    // smaller padding and wider gaps.
    return MakeRow(CreateOutlined(parent, std::move(name), RowColor, RowOutline), Insets::Sides(18, 8), 16, height);
}

SceneObject& CreateRow(SceneObject& parent, std::string name, float height) {
    return MakeRow(parent.AddChild(std::move(name)), Insets::Sides(4, 2), 18, height);
}

SceneObject& AddSeparator(SceneObject& parent) {
    auto& line = CreateImage(parent, "Separator", SeparatorColor).Object();
    // SetHeight also makes this the minimum, so the line cannot be squeezed away in a crowded
    // column.
    SetHeight(line, 1);
    return line;
}

SceneObject& AddSpacer(SceneObject& parent, float height) {
    auto& spacer = parent.AddChild("Spacer");
    SetHeight(spacer, height);
    return spacer;
}

Text& CreateText(SceneObject& parent, std::string_view value, TextStyle style) {
    // White counts as no choice of colour and becomes the usual text colour. A caller who really
    // wants white has to set it on the text that is returned.
    if (style.Color == White)
        style.Color = TextPrimary;
    auto& text = parent.AddChild<Text>("Text", "", style);
    // The text is created empty and gets its words from this binding, so `value` is passed on as a
    // key and not written directly.
    shell::GameLocalizationUi::Bind(text, value);
    return text;
}

Text& AddHeader(SceneObject& parent, std::string_view text, float size) {
    auto& header = CreateText(parent, text, {.Size = size, .Bold = true});
    SetHeight(header.Object(), 46);
    return header;
}

Text& AddSectionTitle(SceneObject& parent, std::string_view text, std::string_view description) {
    auto& title = CreateText(parent, text, {.Size = 19, .Bold = true});
    SetHeight(title.Object(), 28);
    // With a blank description nothing is added, so no empty strip of 36 is left under the title.
    if (!base::IsBlank(description)) {
        auto& details = AddDescription(parent, description);
        // AddDescription has set a size of 15 and a height of 44, and a section's text replaces
        // them with 14 and 36.
        details.SetSize(14);
        SetHeight(details.Object(), 36);
    }
    return title;
}

Text& AddDescription(SceneObject& parent, std::string_view text) {
    auto& description = CreateText(
        parent, text, {.Size = 15, .Align = Align::TopLeft, .Color = TextSecondary, .Overflow = TextOverflow::Spill});
    SetHeight(description.Object(), 44);
    return description;
}

Text& AddRowLabel(SceneObject& row, std::string_view text, const TextStyle& style) {
    auto& label = CreateText(row, text, style);
    // The label gives its row one flexible part, which takes up the width that fixed controls
    // leave over.
    SetFlexible(label.Object(), 1);
    return label;
}

Button& AddButton(SceneObject& parent, std::string_view text, std::function<void()> action, float height) {
    auto& object = CreateOutlined(parent, NameOf(text, "Button"), ButtonColor, ButtonOutline);
    SetHeight(object, height);
    // The label is a child of the button's object, which is where LabelOf looks for it.
    CreateText(object, text, {.Size = 17, .Bold = true, .Align = Align::Center}).GetRect().Stretch(Insets::Sides(6, 0));

    // The button sits on the same object as the background image. ImageOf depends on that, and so
    // do the callers that recolour a button.
    auto& button = object.Add<Button>(std::move(action));
    button.SetTints(ButtonTints);
    return button;
}

Button& AddPrimaryButton(SceneObject& parent, std::string_view text, std::function<void()> action, float height) {
    auto& button = AddButton(parent, text, std::move(action), height);
    // A primary button is an ordinary one with its background and outline set a second time, so a
    // change to AddButton reaches both kinds.
    ImageOf(button).SetColor(AccentSoftColor);
    AddOutline(ImageOf(button), PrimaryButtonOutline);
    return button;
}

Text& LabelOf(const Button& button) {
    // The result of the search is not tested, so the button must have a text below it, as those
    // from AddButton do.
    return *button.Object().GetInChildren<Text>(Search::All);
}

CanvasImage& ImageOf(const Button& button) {
    // The image has to be on the button's own object, because children are not searched and the
    // result is not tested.
    return *button.Object().Get<CanvasImage>();
}

SliderRow AddSlider(SceneObject& parent, std::string_view label, float minimum, float maximum) {
    auto& row = CreateSettingRow(parent, NameOf(label, "Row"), 68);
    auto& labelBlock =
        row.AddChild<VerticalLayout>("LabelBlock", StackStyle{.Spacing = 2, .Align = Align::Left, .ExpandWidth = true});
    // Label, slider and badge ask for 290 + 310 + 84 = 684, and can shrink to 145 + 155 + 84 =
    // 384, with gaps and padding on top. The badge is the part that does not give way.
    SetYieldingWidth(labelBlock.Object(), LabelWidth);
    SetFlexible(labelBlock.Object(), 1);
    SetHeight(AddRowLabel(labelBlock.Object(), label).Object(), 24);

    auto& slider = row.AddChild<Slider>(NameOf(label, "Slider"), SliderStyle{.HandleSize = Vec2(18, 30)});
    // The range is set before the slider is returned, so a value the caller sets next is already
    // measured against the right ends.
    slider.SetRange(minimum, maximum);
    SetYieldingWidth(slider.Object(), 310);
    StyleSlider(slider);
    // Both parts are returned because nothing here links them: the caller has to update the badge
    // when the slider moves.
    return {slider, AddValueBadge(row, label)};
}

Dropdown& AddDropdown(SceneObject& parent, std::string_view label, std::vector<std::string> optionKeys) {
    auto& row = CreateLabelledRow(parent, label, 66, LabelWidth);
    // With items 42 high, six take 252 and fit under the limit of 260, while seven would need 294.
    auto& dropdown = row.AddChild<Dropdown>(NameOf(label, "Dropdown"),
                                            DropdownStyle{.ListColor = ListColor,
                                                          .Label = {.Size = 15, .Color = TextPrimary, .Wrap = false},
                                                          .LabelInsets = {.Left = 14, .Right = 10},
                                                          .ItemHeight = 42,
                                                          .MaxListHeight = 260});
    // The options are handed over as keys, and the vector is moved from, so `optionKeys` must not
    // be read after this line.
    shell::GameLocalizationUi::Bind(dropdown, std::move(optionKeys));
    SetYieldingWidth(dropdown.Object(), 350);
    StyleDropdown(dropdown);
    dropdown.Object().Add<SettingsDropdownPositioner>().Initialize(dropdown);
    return dropdown;
}

Toggle& AddToggle(SceneObject& parent, std::string_view label) {
    auto& row = CreateLabelledRow(parent, label, 60, ToggleLabelWidth);
    // The mark is smaller than the box by 12 both ways, 52 against 40 and 30 against 18, which
    // leaves a rim of 6 around a centred mark.
    auto& toggle = row.AddChild<Toggle>(NameOf(label, "Toggle"), ToggleStyle{.BoxSize{52, 30}, .MarkSize{40, 18}});
    SetWidth(toggle.Object(), 58);
    StyleToggle(toggle);
    return toggle;
}

void StyleSlider(Slider& slider) {
    slider.Track().SetColor(TrackColor);
    AddOutline(slider.Track(), ControlOutline);
    slider.FillImage().SetColor(AccentColor);
    slider.HandleImage().SetColor(TextPrimary);
    AddShadow(slider.HandleImage(), 0.5f, {0, -2});
}

void StyleDropdown(Dropdown& dropdown) {
    dropdown.Background().SetColor(ControlColor);
    dropdown.Caption().SetColor(TextPrimary);
    AddOutline(dropdown.Background(), ControlOutline);
}

void StyleToggle(Toggle& toggle) {
    toggle.Background().SetColor(ControlColor);
    toggle.Checkmark().SetColor(AccentColor);
    AddOutline(toggle.Background(), ControlOutline);
}

void AddShadow(Graphic& target, float alpha, Vec2 offset) {
    target.SetShadow({0, 0, 0, alpha}, offset);
}

void AddOutline(Graphic& target, Color color) {
    // The offset is the same for all outlines made here, so callers choose nothing but the colour.
    target.SetOutline(color, {1, -1});
}

void Stretch(CanvasRect& rect) {
    rect.Stretch();
}

void ResetForLayout(CanvasRect& rect) {
    // Position and size are zero, so the object has no extent of its own until a layout or a later
    // call gives it one.
    rect.Place(PointOf(Align::TopLeft), PointOf(Align::Center), {}, {});
}

void SetHeight(SceneObject& target, float value) {
    // The minimum equals the wished height, so the object does not shrink. Where it has to give
    // way, ask for a smaller minimum instead, as the tabs do.
    RectOf(target).Request({.Height = value, .MinHeight = value});
}

void SetWidth(SceneObject& target, float value) {
    // The flexible width of 0 also keeps the object from growing, so the width is fixed in both
    // directions.
    RectOf(target).Request({.Width = value, .MinWidth = value, .FlexibleWidth = 0});
}

void SetFlexible(SceneObject& target, float value) {
    // This concerns width alone. A spacer in a column has to request a flexible height itself, as
    // the sidebar does.
    RectOf(target).Request({.FlexibleWidth = value});
}

void SetMinimumWidth(SceneObject& target, float value) {
    // Sets just the floor and says nothing about the wished or flexible width.
    RectOf(target).Request({.MinWidth = value});
}

}  // namespace quarne::ui::SettingsUiFactory
