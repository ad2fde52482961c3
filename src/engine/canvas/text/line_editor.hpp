#pragma once

#include <string>
#include <string_view>

namespace quarne::engine {

/// One line of text with a caret and a selection. Positions count characters.
class LineEditor {
public:
    const std::u32string& Characters() const { return characters; }
    /// Puts the caret at the end.
    void SetText(std::string_view value);
    /// In UTF-16 units; 0 means none.
    void SetLimit(std::size_t value) { limit = value; }

    std::size_t Caret() const { return caret; }
    /// The other end of the selection.
    std::size_t Anchor() const { return anchor; }
    std::size_t SelectionStart() const { return std::min(caret, anchor); }
    std::size_t SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::string SelectedText() const;

    void Select(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t to, bool extendSelection) { Select(extendSelection ? anchor : to, to); }
    std::size_t WordStartBefore(std::size_t position) const;
    std::size_t WordEndAfter(std::size_t position) const;

    /// Replaces the selection with as much as fits. Line breaks and other control characters are dropped.
    void Insert(std::string_view typed);
    /// Removes the selection, or else what lies between the caret and `position`.
    void EraseTo(std::size_t position);

private:
    std::u32string characters;
    std::size_t limit = 0;
    std::size_t caret = 0;
    std::size_t anchor = 0;
};

}  // namespace quarne::engine
