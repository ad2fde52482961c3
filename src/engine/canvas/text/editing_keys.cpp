/*
 * Turns one key event into caret moves, erasures and clipboard use on a line editor.
 * ApplyEditingKey first works out how far a step reaches under the modifiers, then acts on the
 * key, passing Ctrl combinations on to ApplyShortcut.
 */
#include "engine/canvas/text/editing_keys.hpp"

#include "engine/canvas/text/line_editor.hpp"

namespace quarne::engine {

namespace {

void ApplyShortcut(LineEditor& editor, Key key, Input& input, bool secret) {
    if (key == Key::A) {
        editor.Select(0, editor.Characters().size());
    } else if (key == Key::V) {
        if (const auto pasted = input.Clipboard(); !pasted.empty())
            editor.Insert(pasted);
    } else if ((key == Key::C || key == Key::X) && editor.HasSelection() && !secret) {
        // Copied before the erasure, which takes the selected text away.
        input.SetClipboard(editor.SelectedText());
        if (key == Key::X)
            editor.EraseTo(editor.Caret());
    }
}

}  // namespace

void ApplyEditingKey(LineEditor& editor, const KeyEvent& key, Input& input, bool secret) {
    const auto [shift, ctrl, alt] = key.Modifiers;
    const auto caret = editor.Caret();
    const auto end = editor.Characters().size();
    // At most 1 is taken off, so that the unsigned position stays 0 at the start instead of
    // wrapping round.
    const auto before = !ctrl ? caret - std::min<std::size_t>(caret, 1) : secret ? 0 : editor.WordStartBefore(caret);
    const auto after = !ctrl ? caret + 1 : secret ? end : editor.WordEndAfter(caret);
    // Without Shift an arrow only collapses the selection: with 2 to 5 selected, Left goes to 2
    // and Right to 5.
    const bool leavesSelection = editor.HasSelection() && !shift;

    switch (key.Code) {
    case Key::LeftArrow: return editor.MoveCaret(leavesSelection ? editor.SelectionStart() : before, shift);
    case Key::RightArrow: return editor.MoveCaret(leavesSelection ? editor.SelectionEnd() : after, shift);
    case Key::Home: return editor.MoveCaret(0, shift);
    case Key::End: return editor.MoveCaret(end, shift);
    case Key::Backspace: return editor.EraseTo(before);
    case Key::Delete: return editor.EraseTo(after);
    default:
        // With Alt as well it is AltGr, which types a character.
        if (ctrl && !alt)
            ApplyShortcut(editor, key.Code, input, secret);
    }
}

}  // namespace quarne::engine
