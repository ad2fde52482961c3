/*
 * Turns the exception in flight into a status of the C interface, and copies text into buffers
 * that the caller owns.
 */
#include "native/api/boundary.hpp"

#include <algorithm>

namespace quarne::native {
namespace {

template <class Kind>
bool Is(const std::exception& error) {
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

std::int32_t StatusOf(const std::exception& error) {
    // The specific kinds must be asked for before `base::Error`, which `InvalidHandle` derives
    // from and which would make it a protocol error.
    if (Is<InvalidHandle>(error))
        return ZELTO_NET_INVALID_HANDLE;
    if (Is<base::InvalidArgument>(error))
        return ZELTO_NET_INVALID_ARGUMENT;
    if (Is<base::InvalidOperation>(error))
        return ZELTO_NET_INVALID_STATE;
    if (Is<base::IoError>(error))
        return ZELTO_NET_IO;
    // Our other errors all mean that some input was damaged or out of bounds.
    return Is<base::Error>(error) ? ZELTO_NET_PROTOCOL : ZELTO_NET_INTERNAL;
}

}  // namespace

// Call it only from a catch block: with no exception in flight, the bare `throw` ends the program.
std::int32_t StatusOfCurrentException(std::string* message) noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            if (message)
                *message = error.what();
            return StatusOf(error);
        }
    } catch (...) {
        // Also reached when the exception is no `std::exception`, or when copying its text runs
        // out of memory.
        return ZELTO_NET_INTERNAL;
    }
}

std::int32_t TextOut(std::string_view text, char* buffer, std::size_t capacity, std::size_t* length) {
    // Set before the capacity is checked, so a caller can ask with capacity 0 and come back with
    // enough room. No terminator is written or counted: "abc" reports 3.
    Required(length) = text.size();
    if (capacity < text.size())
        return ZELTO_NET_BUFFER_TOO_SMALL;
    std::ranges::copy(text, ArrayOf(buffer, capacity).begin());
    return ZELTO_NET_OK;
}

}  // namespace quarne::native
