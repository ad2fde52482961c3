#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

namespace quarne::shell {

/// The newest lines of a load, tidied up for the player.
class LoadingScreenLog {
public:
    explicit LoadingScreenLog(std::size_t maxLines) : capacity(std::max<std::size_t>(maxLines, 4)) {}

    /// Drops a leading "[tag]", and ignores a blank line or a repeat of the last one.
    void Add(std::string_view text);
    void Clear() { lines.clear(); }

    /// Without the lines that only a developer would want.
    std::string BuildCompact(int maximumLines) const { return BuildTail(maximumLines, /*withTechnical=*/false); }
    std::string BuildDetailed(int maximumLines) const { return BuildTail(maximumLines, /*withTechnical=*/true); }

private:
    std::string BuildTail(int maximumLines, bool withTechnical) const;

    std::size_t capacity;
    std::deque<std::string> lines;
};

}  // namespace quarne::shell
