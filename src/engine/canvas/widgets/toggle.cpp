/*
 * Builds a check box from child graphics and keeps the mark's visibility equal to the on flag. A
 * submit reaches SetOn, which leaves an unchanged value alone and otherwise goes through
 * SetOnSilently before raising Changed, so handlers already see the new state.
 */
#include "engine/canvas/widgets/toggle.hpp"

namespace quarne::engine {

void Toggle::OnCreate() {
    Widget::OnCreate();
    CatchPointerEverywhere();

    background = &Object().AddChild<CanvasImage>("Background", style.BoxColor);
    background->GetRect().Place(Align::Left, {}, style.BoxSize);
    SetTargetGraphic(background);

    checkmark = &background->Object().AddChild<CanvasImage>("Checkmark", style.MarkColor);
    checkmark->GetRect().Place(Align::Center, {}, style.MarkSize);
    checkmark->SetEnabled(on);

    label = &Object().AddChild<Text>("Label", "", style.Label);
    label->GetRect().Stretch({.Left = style.BoxSize.x + style.Gap});
}

void Toggle::SetOn(bool value) {
    if (on == value)
        return;
    SetOnSilently(value);
    Changed.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    // The mark exists only after OnCreate, which must therefore run first.
    on = value;
    checkmark->SetEnabled(on);
}

}  // namespace quarne::engine
