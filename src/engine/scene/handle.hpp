#pragma once

#include "base/errors.hpp"

#include <memory>

namespace quarne::engine {

/// Something that handles can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False from the moment of `Destroy` on, though the memory lasts until the end of the frame.
    bool IsAlive() const { return *alive; }

protected:
    Tracked() = default;
    ~Tracked() { MarkDead(); }
    void MarkDead() { *alive = false; }

private:
    template <class>
    friend class Handle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A weak reference to a scene object, a component, or an interface that a component implements.
/// It is empty once its target is destroyed, and raises an error instead of dangling.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : pointer(target) {
        if (target)
            alive = dynamic_cast<const Tracked&>(*target).alive;
    }

    T* Get() const { return alive && *alive ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (auto* target = Get())
            return target;
        throw base::InvalidOperation("The object was destroyed or never set.");
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace quarne::engine
