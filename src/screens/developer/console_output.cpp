/*
 * Keeps the console's text as one string, cutting the oldest lines once a write takes it past the
 * limit.
 */
#include "screens/developer/console_output.hpp"

#include "base/text.hpp"

#include <limits>
#include <span>

namespace quarne::screens {

void ConsoleOutput::Write(std::string_view text) {
    if (base::IsBlank(text))
        return;
    if (!lines.empty())
        lines += '\n';
    lines += base::ReplaceAll(text, "\r", "");

    if (const auto all = base::Split(lines, '\n'); all.size() > MaxLines)
        lines = base::Join(std::span(all).last(MaxLines), "\n");
    // Stands for the bottom, as the text's height is unknown here.
    Scroll = std::numeric_limits<float>::max();
}

}  // namespace quarne::screens
