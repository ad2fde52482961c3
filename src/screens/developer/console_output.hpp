#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarne::screens {

/// The newest lines that the developer console has printed.
class ConsoleOutput {
public:
    static constexpr std::size_t MaxLines = 250;

    /// Appends each line of the text and scrolls to the bottom. Blank text is ignored.
    void Write(std::string_view text);
    void Clear() { lines.clear(); }

    /// Joined by line feeds, oldest first.
    const std::string& Text() const { return lines; }

    /// The distance from the top, in overlay units.
    float Scroll = 0;

private:
    std::string lines;
};

}  // namespace quarne::screens
