/*
 * Keeps a bounded history in a fixed array, where index 0 means the oldest item wherever it lies.
 * Pushing and dropping move only the start and the count.
 */
#pragma once

#include <array>
#include <cstddef>

namespace quarne::native {

/// The latest `Capacity` items, oldest first. It never allocates.
template <class T, std::size_t Capacity>
class Ring {
public:
    std::size_t Size() const { return size; }
    bool IsEmpty() const { return size == 0; }
    bool IsFull() const { return size == Capacity; }

    // With 16 slots and the oldest in slot 15, index 2 is slot 1.
    T& operator[](std::size_t index) { return items[(first + index) % Capacity]; }
    const T& operator[](std::size_t index) const { return items[(first + index) % Capacity]; }
    const T& Oldest() const { return (*this)[0]; }
    // Needs at least one item, as do Oldest and both drops.
    const T& Newest() const { return (*this)[size - 1]; }

    /// A full ring forgets its oldest item.
    void Push(const T& item) {
        if (IsFull())
            DropOldest();
        (*this)[size++] = item;
    }
    void DropOldest() {
        first = (first + 1) % Capacity;
        --size;
    }
    void DropNewest() { --size; }
    void Clear() { size = 0; }

private:
    std::size_t first = 0;
    std::size_t size = 0;
    std::array<T, Capacity> items{};
};

}  // namespace quarne::native
