/*
 * Edits one line of text: the editor holds characters, caret and selection, `content` is the UTF-8
 * copy last published, and `composition` is input-method text not yet committed. Typed text and
 * keys change the editor, then `PublishEdit` refreshes the display and raises `Changed` if the
 * text differs. `ShowText` rebuilds the visible string and ends in `ShowCaret`, which scrolls and
 * places caret and highlight. Selection, usability and keyboard focus together decide whether the
 * field is editing, and keys are read only then.
 */
#include "engine/canvas/widgets/text_field.hpp"

#include "base/text.hpp"
#include "engine/canvas/text/editing_keys.hpp"
#include "engine/canvas/text/font.hpp"
#include "engine/canvas/text/text_layout.hpp"

#include <cmath>

namespace quarne::engine {

namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1.06;
constexpr char32_t MaskCharacter = U'•';

// Caret and pointer positions are reckoned along a single line from its left edge, so wrapping,
// shrinking and tags are off. What does not fit spills and is reached by scrolling.
TextStyle AsSingleLine(TextStyle style) {
    style.Align = Align::Left;
    style.Wrap = false;
    style.Overflow = TextOverflow::Spill;
    style.MinSize = style.Size;
    style.Rich = false;
    return style;
}

}  // namespace

void TextField::OnCreate() {
    Widget::OnCreate();
    SetTints({.Pressed = Tints().Highlighted});
    editor.SetLimit(style.CharacterLimit);

    // The mask cuts at the sides only, so that generous padding never takes the tails off the letters.
    const auto& padding = style.Padding;
    textArea = &Object().AddChild<CanvasRect>("Text Area").Stretch({.Left = padding.Left, .Right = padding.Right});
    auto& area = textArea->ClipChildren().Object();
    placeholder = &area.AddChild<Text>("Placeholder", "", style.Placeholder);
    // Added before the text, so that the highlight lies behind the letters.
    highlight = &area.AddChild<CanvasImage>("Selection", style.SelectionColor);
    shownText = &area.AddChild<Text>("Text", "", AsSingleLine(style.Typed));
    caret = &area.AddChild<CanvasImage>("Caret", style.CaretColor);
    for (auto* text : {placeholder, shownText})
        text->GetRect().Stretch({.Top = padding.Top, .Bottom = padding.Bottom});

    // The width decides how far the text must scroll to keep the caret in view.
    Listen(textArea->Resized, [this] { ShowCaret(); });
    ShowText();
}

void TextField::SetText(std::string_view value) {
    editor.SetText(value);
    PublishEdit();
}

void TextField::SetTextSilently(std::string_view value) {
    editor.SetText(value);
    // Read back from the editor, because the character limit may have shortened the value.
    content = base::ToUtf8(editor.Characters());
    ShowText();
}

void TextField::SetCharacterLimit(std::size_t value) {
    editor.SetLimit(value);
    // Passes the text through the editor again, so that the new limit applies to it.
    SetTextSilently(content);
}

void TextField::SetPassword(bool value) {
    style.Password = value;
    ShowText();
}

void TextField::OnDisable() {
    Widget::OnDisable();
    SetEditing(false);
}

void TextField::OnSelectionChanged() {
    Widget::OnSelectionChanged();
    SetEditing(ShouldEdit());
}

bool TextField::ShouldEdit() const {
    return IsSelected() && IsUsable() && Service<Focus>().HasKeyboard();
}

void TextField::SetEditing(bool value) {
    if (std::exchange(editing, value) == value)
        return;
    editingSinceFrame = Time().Frame;
    // Uncommitted text is dropped and never reaches `content`.
    composition.clear();
    if (editing)
        Service<Input>().BeginTextEntry(GetRect().ScreenBounds());
    else if (Service<Focus>().HasKeyboard() && !Service<Focus>().IsTyping())
        Service<Input>().EndTextEntry();
    ShowText();
}

void TextField::OnUpdate() {
    Widget::OnUpdate();
    // Checked again here, since usability or keyboard focus can change without a change of
    // selection.
    SetEditing(ShouldEdit());
    if (!editing)
        return;
    // Repeated while editing, so that the reported rectangle follows a field that moves.
    Service<Input>().BeginTextEntry(GetRect().ScreenBounds());
    // Lit for the first 0.53 seconds after a caret move, then dark as long: 0.7 seconds after it
    // is dark, 1.3 seconds after it is lit again.
    const bool lit = std::fmod(Time().UnscaledNow - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
    caret->SetColor(lit ? style.CaretColor : Transparent);

    // The key that brought the focus here is not meant for this field.
    if (Time().Frame != editingSinceFrame)
        ReadKeyboard();
}

void TextField::ReadKeyboard() {
    auto& input = Service<Input>();
    for (const auto& event : input.Events()) {
        if (!editing)
            return;  // A handler moved the focus on.
        if (const auto* typed = std::get_if<TextEvent>(&event)) {
            composition.clear();
            editor.Insert(typed->Text);
            PublishEdit();
        } else if (const auto* composing = std::get_if<CompositionEvent>(&event)) {
            // Kept beside the editor, so `Changed` is not raised for text still being composed.
            composition = composing->Text;
            ShowText();
        } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->Down && composition.empty()) {
            // Keys pressed during a composition belong to the input method, so the Enter that
            // confirms one does not submit the field.
            ApplyEditingKey(editor, *key, input, style.Password);
            PublishEdit();
            // Comes after publishing, so that `Submitted` carries the latest text. A held Enter
            // submits once.
            if ((key->Code == Key::Enter || key->Code == Key::NumpadEnter) && !key->Repeat)
                OnSubmit();
        }
    }
}

// The display is refreshed even if the text is the same, because a key may have moved only the
// caret. Handlers get the local string, which stays intact if they set the text again.
void TextField::PublishEdit() {
    const auto edited = base::ToUtf8(editor.Characters());
    const bool changed = std::exchange(content, edited) != edited;
    ShowText();
    if (changed)
        Changed.Raise(edited);
}

void TextField::OnSubmit() {
    Submitted.Raise(std::string(content));
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    if (!Accepts(event))
        return;
    // Taken before `Select`, which can start editing and scroll to the old caret, moving the
    // letters under the pointer.
    const auto position = PositionAt(event.Position);
    Select();
    if (event.ClickCount < 2) {
        editor.MoveCaret(position, Service<Input>().Modifiers().Shift);
    } else if (event.ClickCount == 2 && !style.Password) {
        // Searches from one past the click, so that a click right before a word's first letter
        // finds that word and not the one before.
        const auto start = editor.WordStartBefore(std::min(position + 1, editor.Characters().size()));
        editor.Select(start, editor.WordEndAfter(start));
    } else {
        // Three clicks or more select everything. So do two in a password, which would otherwise
        // betray where its words end.
        editor.Select(0, editor.Characters().size());
    }
    ShowCaret();
}

void TextField::OnDrag(const PointerEvent& event) {
    // A drag after a double click leaves the selected word alone.
    if (!editing || event.ClickCount > 1)
        return;
    editor.MoveCaret(PositionAt(event.Position), /*extendSelection=*/true);
    ShowCaret();
}

std::size_t TextField::PositionAt(Vec2 pixel) const {
    const auto& rect = shownText->GetRect();
    // The text's rectangle is itself shifted by the scroll, so its local x already accounts for
    // it.
    return shownText->Layout().PositionNearest(rect.ToLocal(pixel).x - rect.LocalBounds().Position.x);
}

void TextField::ShowText() {
    auto shown = editor.Characters();
    // Inserted into a copy, so the editor's own text stays as it is.
    shown.insert(editor.Caret(), base::ToUtf32(composition));
    if (style.Password)
        shown.assign(shown.size(), MaskCharacter);
    shownText->SetText(base::ToUtf8(shown));
    placeholder->SetEnabled(shown.empty());
    ShowCaret();
}

void TextField::ShowCaret() {
    const auto& layout = shownText->Layout();
    const auto composed = base::ToUtf32(composition).size();
    const float caretX = layout.CaretX(editor.Caret() + composed);
    // During a composition the highlight covers the composed text, otherwise the selection; with
    // neither, its width is 0.
    const float otherEndX = layout.CaretX(composed > 0 ? editor.Caret() : editor.Anchor());
    const float room = std::max(textArea->Size().x - CaretWidth, 0.0f);
    const float maxScroll = std::max(layout.CaretX(layout.Glyphs().size()) - room, 0.0f);
    // Scrolls no further than the caret needs: with room for 200 and the caret at 250, a scroll of
    // 0 becomes 50. The outer limit leaves no gap at the right after text is deleted, and a field
    // not being edited shows its start.
    scroll = editing ? Clamp(Clamp(scroll, caretX - room, caretX), 0, maxScroll) : 0;

    const float y = shownText->GetRect().Position().y;
    const float height = style.Typed.Size * Font::LineHeight;
    shownText->GetRect().SetPosition({-scroll, y});
    caret->GetRect().Place(Align::Left, {caretX - scroll, y}, {CaretWidth, height});
    highlight->GetRect().Place(Align::Left, {std::min(caretX, otherEndX) - scroll, y},
                               {std::abs(caretX - otherEndX), height});
    caret->SetEnabled(editing);
    highlight->SetEnabled(editing);
    // Restarts the blink, so that the caret stays lit while it is moving.
    caretMovedAt = Time().UnscaledNow;
}

}  // namespace quarne::engine
