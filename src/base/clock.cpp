#include "base/clock.hpp"

#include "base/format.hpp"
#include "base/text.hpp"

#include <chrono>
#include <ctime>

namespace quarne::base {
namespace {

std::string FormatTime(std::string_view pattern, std::tm* (*toCalendar)(const std::time_t*, std::tm*)) {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm time{};
    toCalendar(&now.tv_sec, &time);

    const std::pair<std::string_view, long> fields[] = {
        {"yyyy", time.tm_year + 1900}, {"MM", time.tm_mon + 1}, {"dd", time.tm_mday},          {"HH", time.tm_hour},
        {"mm", time.tm_min},           {"ss", time.tm_sec},     {"fff", now.tv_nsec / 1000000}};
    std::string text(pattern);
    for (const auto& [letters, value] : fields)
        text = ReplaceAll(text, letters, Format(Format("{{0:D{0}}}", letters.size()), value));
    return text;
}

}  // namespace

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string FormatLocalTime(std::string_view pattern) {
    return FormatTime(pattern, localtime_r);
}

std::string FormatUtcTime(std::string_view pattern) {
    return FormatTime(pattern, gmtime_r);
}

}  // namespace quarne::base
