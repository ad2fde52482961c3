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
        const auto handle = objects.emplace(NextHandle(), std::move(object)).first->first;
        ++version;
        return handle;
    }

    /// The result keeps the object alive, even if another thread closes its handle. Raises `InvalidHandle`.
    std::shared_ptr<T> Get(std::uint64_t handle) const {
        // Every entry point looks its handle up, many of them once for each entity, and nearly always the same one.
        // A thread's last lookup holds while the table is unchanged; holding the object only weakly, it keeps
        // nothing alive.
        thread_local Lookup last;
        if (last.Table == this && last.Handle == handle && last.Version == version.load(std::memory_order_acquire)) {
            if (auto object = last.Object.lock())
                return object;
        }
        const std::scoped_lock lock(mutex);
        const auto found = objects.find(handle);
        if (found == objects.end())
            throw InvalidHandle();
        last = {this, handle, version.load(std::memory_order_relaxed), found->second};
        return found->second;
    }

    /// Raises `InvalidHandle`.
    void Remove(std::uint64_t handle) {
        const auto destroyedOutsideTheLock = Get(handle);
        const std::scoped_lock lock(mutex);
        objects.erase(handle);
        ++version;
    }

private:
    struct Lookup {
        const HandleTable* Table = nullptr;
        std::uint64_t Handle = 0;
        std::uint64_t Version = 0;
        std::weak_ptr<T> Object;
    };

    mutable std::mutex mutex;
    std::map<std::uint64_t, std::shared_ptr<T>> objects;
    /// Counts the changes to the table, so that a remembered lookup knows when it is out of date.
    std::atomic<std::uint64_t> version = 0;
};

/// A C interface has nowhere else to keep its objects, so these tables are the library's only global state.
template <class T>
HandleTable<T>& Handles() {
    static HandleTable<T> table;
    return table;
}

}  // namespace quarne::native
