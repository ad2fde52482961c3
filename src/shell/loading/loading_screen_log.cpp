/*
 * Cleans lines as they arrive and keeps the newest up to the capacity. The filter for technical
 * lines applies only when a text is built, so one store serves both views.
 */
#include "shell/loading/loading_screen_log.hpp"

#include "base/text.hpp"

namespace quarne::shell {
namespace {

std::string Normalize(std::string_view text) {
    text = base::Trim(text);
    // "[Net] Ready" becomes "Ready", but a lone "[Net]" stays, as nothing follows the bracket.
    if (const auto close = text.find(']'); text.starts_with('[') && close < text.size() - 1)
        text = base::Trim(text.substr(close + 1));
    return std::string(
        base::Trim(base::ReplaceAll(base::ReplaceAll(text, "[CLIENT ERROR]", "Ошибка:"), "[CLIENT]", "")));
}

bool IsTechnical(std::string_view line) {
    constexpr std::string_view Marks[] = {" URL:", "checksum", "cache", "schema"};
    return std::ranges::any_of(Marks, [&](std::string_view mark) { return base::ContainsIgnoreCase(line, mark); });
}

}  // namespace

void LoadingScreenLog::Add(std::string_view text) {
    auto line = Normalize(text);
    if (line.empty() || (!lines.empty() && lines.back() == line))
        return;
    lines.push_back(std::move(line));
    if (lines.size() > capacity)
        lines.pop_front();
}

// Walks from the newest line back, yet returns oldest first. Skipped lines do not count: from "A",
// "cache hit", "B", a compact tail of two gives A and B.
std::string LoadingScreenLog::BuildTail(int maximumLines, bool withTechnical) const {
    std::vector<std::string> tail;
    for (auto line = lines.rbegin(); line != lines.rend() && std::ssize(tail) < std::max(maximumLines, 1); ++line) {
        if (withTechnical || !IsTechnical(*line))
            tail.insert(tail.begin(), "• " + *line);
    }
    return base::Join(tail, "\n");
}

}  // namespace quarne::shell
