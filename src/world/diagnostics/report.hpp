/*
 * Gathers a report line by line and joins it on request. Line starts an entry and Append extends
 * the newest one, so a Line must have come first: the last element of an empty vector may not be
 * touched.
 */
#pragma once

#include "base/format.hpp"
#include "base/text.hpp"

#include <string>
#include <vector>

namespace quarne::world::diagnostics {

/// Lines of text that are being gathered.
class Report {
public:
    void Line(std::string_view pattern, const auto&... values) { lines.push_back(base::Format(pattern, values...)); }
    /// Continues the last line.
    void Append(std::string_view pattern, const auto&... values) { lines.back() += base::Format(pattern, values...); }

    std::string Text() const { return base::Join(lines, "\n"); }

private:
    std::vector<std::string> lines;
};

/// A vector as "(1.0,2.5,-3.0)".
template <class Vector>
std::string Group(const Vector& vector, int decimals) {
    // Doubled braces come out as single ones: 2 decimals give the pattern "{0:F2}", which is then
    // applied to each axis.
    const auto pattern = base::Format("{{0:F{0}}}", decimals);
    std::vector<std::string> numbers;
    numbers.reserve(Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis)
        numbers.push_back(base::Format(pattern, vector[axis]));
    return "(" + base::Join(numbers, ",") + ")";
}

}  // namespace quarne::world::diagnostics
