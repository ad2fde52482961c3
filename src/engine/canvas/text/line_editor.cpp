/*
 * Keeps a line as UTF-32 with a caret and an anchor, which are equal when nothing is selected.
 * Edits pass through Insert and EraseTo, and both ends are set through Select, which holds them
 * within the text.
 */
#include "engine/canvas/text/line_editor.hpp"

#include "base/text.hpp"

namespace quarne::engine {

void LineEditor::SetText(std::string_view value) {
    characters.clear();
    caret = anchor = 0;
    Insert(value);
}

std::string LineEditor::SelectedText() const {
    return base::ToUtf8(characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void LineEditor::Select(std::size_t from, std::size_t to) {
    anchor = std::min(from, characters.size());
    caret = std::min(to, characters.size());
}

// Skips separators first, then the word: from the end of "one two" it gives 4, and from there 0.
// The position must not exceed the length.
std::size_t LineEditor::WordStartBefore(std::size_t position) const {
    while (position > 0 && !base::IsLetterOrDigit(characters[position - 1]))
        --position;
    while (position > 0 && base::IsLetterOrDigit(characters[position - 1]))
        --position;
    return position;
}

std::size_t LineEditor::WordEndAfter(std::size_t position) const {
    while (position < characters.size() && !base::IsLetterOrDigit(characters[position]))
        ++position;
    while (position < characters.size() && base::IsLetterOrDigit(characters[position]))
        ++position;
    return position;
}

void LineEditor::Insert(std::string_view typed) {
    // Removes a selection before the room is counted; without one this erases nothing.
    EraseTo(caret);
    auto added = base::ToUtf32(typed);
    std::erase_if(added, base::IsControl);
    if (limit > 0) {
        // The cap keeps the subtraction below from wrapping around when the limit was set lower
        // than the present length.
        const auto used = std::min(base::Utf16Length(base::ToUtf8(characters)), limit);
        added = base::ToUtf32(base::CutToUtf16Length(base::ToUtf8(added), limit - used));
    }
    characters.insert(caret, added);
    MoveCaret(caret + added.size(), /*extendSelection=*/false);
}

void LineEditor::EraseTo(std::size_t position) {
    // An existing selection wins, and `position` is then ignored.
    if (!HasSelection())
        Select(caret, position);
    characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveCaret(SelectionStart(), /*extendSelection=*/false);
}

}  // namespace quarne::engine
