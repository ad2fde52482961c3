#pragma once

#include "native/api/boundary.hpp"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace quarne::native {

/// No two handles are ever alike, even of different tables, so a stale or misplaced one finds nothing.
inline std::uint64_t NextHandle() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

/// The open objects of one type. Any thread may use it.
template <class T>
class HandleTable {
public:
    std::uint64_t Add(std::shared_ptr<T> object) {
        const std::scoped_lock lock(mutex);
        return objects.emplace(NextHandle(), std::move(object)).first->first;
    }

    /// The result keeps the object alive, even if another thread closes its handle. Raises `InvalidHandle`.
    std::shared_ptr<T> Get(std::uint64_t handle) const {
        const std::scoped_lock lock(mutex);
        const auto found = objects.find(handle);
        if (found == objects.end())
            throw InvalidHandle();
        return found->second;
    }

    /// Raises `InvalidHandle`.
    void Remove(std::uint64_t handle) {
        const auto destroyedOutsideTheLock = Get(handle);
        const std::scoped_lock lock(mutex);
        objects.erase(handle);
    }

private:
    mutable std::mutex mutex;
    std::map<std::uint64_t, std::shared_ptr<T>> objects;
};

/// A C interface has nowhere else to keep its objects, so these tables are the library's only global state.
template <class T>
HandleTable<T>& Handles() {
    static HandleTable<T> table;
    return table;
}

}  // namespace quarne::native
