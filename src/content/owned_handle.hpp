/*
 * Pairs a native handle with its closing function, with zero for no handle, and swaps zero in on
 * both move and close so that a moved-from or closed owner closes nothing in its destructor.
 */
#pragma once

#include "base/errors.hpp"

#include <cstdint>
#include <string_view>
#include <utility>

namespace quarne::content {

/// Owns one handle of the native library and closes it once.
class OwnedHandle {
public:
    using Closer = std::int32_t (*)(std::uint64_t);

    OwnedHandle(std::uint64_t opened, Closer closer, std::string_view ownerName)
        : handle(opened), close(closer), owner(ownerName) {}
    OwnedHandle(OwnedHandle&& other) noexcept
        : handle(std::exchange(other.handle, 0)), close(other.close), owner(other.owner) {}
    ~OwnedHandle() { Close(); }

    /// Raises `ObjectDisposed` after `Close`.
    std::uint64_t Get() const {
        if (handle == 0)
            throw base::ObjectDisposed(owner);
        return handle;
    }

    void Close() {
        if (const auto open = std::exchange(handle, 0))
            close(open);
    }

private:
    std::uint64_t handle;
    Closer close;
    // A view, not a copy: its text must outlive this object.
    std::string_view owner;
};

}  // namespace quarne::content
