/*
 * Names the flags in a mismatch by removing each known bit and checking what is left.
 */
#include "session/native/native_records.hpp"

#include "base/format.hpp"
#include "base/text.hpp"

namespace quarne::session {

std::string DescribeFlags(RevisionMismatch mismatch) {
    auto unnamed = static_cast<std::uint32_t>(mismatch);
    std::vector<std::string> names;
    for (const auto flag : base::EnumValues<RevisionMismatch>()) {
        if (unnamed & static_cast<std::uint32_t>(flag))
            names.emplace_back(base::EnumName(flag));
        unnamed &= ~static_cast<std::uint32_t>(flag);
    }
    // 5 gives both names; 17 leaves bit 16 over, so the whole value is formatted instead.
    return names.empty() || unnamed != 0 ? base::Format("{0}", mismatch) : base::Join(names, ", ");
}

}  // namespace quarne::session
