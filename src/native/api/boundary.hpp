#pragma once

#include "base/errors.hpp"
#include "native/zelto_network.h"

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// What every entry point does with its arguments and its errors.
namespace quarne::native {

class InvalidHandle : public base::Error {
public:
    InvalidHandle() : Error("The handle is not open.") {}
};

/// The status that stands for the exception being handled. Its text goes to `message`, when there is one.
std::int32_t StatusOfCurrentException(std::string* message) noexcept;

/// Runs the body of an entry point, which returns a status or nothing for success. No exception gets out.
template <class Body>
std::int32_t Guarded(Body&& body, std::string* errorMessage = nullptr) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return ZELTO_NET_OK;
        } else {
            return body();
        }
    } catch (...) {
        return StatusOfCurrentException(errorMessage);
    }
}

template <class T>
T& Required(T* pointer) {
    if (!pointer)
        throw base::InvalidArgument("pointer", "A required pointer is null.");
    return *pointer;
}

/// An output, zeroed with its padding, so that a call that finds nothing leaves nothing stale.
template <class T>
T& Output(T* pointer) {
    std::memset(&Required(pointer), 0, sizeof(T));
    return *pointer;
}

/// An empty array needs no pointer.
template <class T>
std::span<T> ArrayOf(T* first, std::size_t count) {
    return count == 0 ? std::span<T>() : std::span<T>(&Required(first), count);
}

inline std::string_view TextIn(const char* text, std::size_t length) {
    return {ArrayOf(text, length).data(), length};
}

/// Reports the length, and copies the text if it fits.
std::int32_t TextOut(std::string_view text, char* buffer, std::size_t capacity, std::size_t* length);

}  // namespace quarne::native
