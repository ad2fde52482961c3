#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace quarne::native {

struct CacheCounts {
    std::uint32_t Entries = 0;
    std::uint64_t Hits = 0;
    std::uint64_t Misses = 0;
};

/// Keeps the few values that were used last. Any thread may use it, and a value stays valid while it is held.
template <class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t maxEntries) : capacity(maxEntries) {}

    /// `load` runs without the lock, so one thread's disk access never delays another's hit.
    std::shared_ptr<const Value> Get(std::uint32_t key, auto&& load) {
        std::unique_lock lock(mutex);
        if (Touch(key)) {
            ++hits;
            return entries.front().Content;
        }
        ++misses;
        lock.unlock();
        auto value = std::make_shared<const Value>(load());
        lock.lock();
        if (!Touch(key)) {
            entries.insert(entries.begin(), {key, value});
            entries.resize(std::min(entries.size(), capacity));
        }
        return value;
    }

    CacheCounts Counts() const {
        const std::scoped_lock lock(mutex);
        return {static_cast<std::uint32_t>(entries.size()), hits, misses};
    }

private:
    struct Entry {
        std::uint32_t Key = 0;
        std::shared_ptr<const Value> Content;
    };

    /// Moves the key's entry, if there is one, to the front.
    bool Touch(std::uint32_t key) {
        const auto found = std::ranges::find(entries, key, &Entry::Key);
        if (found == entries.end())
            return false;
        std::rotate(entries.begin(), found, found + 1);
        return true;
    }

    std::size_t capacity;
    mutable std::mutex mutex;
    std::vector<Entry> entries;
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
};

}  // namespace quarne::native
