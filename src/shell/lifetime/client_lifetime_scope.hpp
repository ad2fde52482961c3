#pragma once

#include "base/signal.hpp"

#include <cstdint>
#include <string>

namespace quarne::shell {

/// Wraps an object whose destructor releases something, such as a subscription, as a teardown.
template <class Resource>
std::function<void()> ReleaseOf(Resource resource) {
    return [held = std::make_shared<Resource>(std::move(resource))]() mutable { held.reset(); };
}

/// One phase of the client's life. It collects teardowns while it is active and runs them, last first, when it ends.
class ClientLifetimeScope {
public:
    using Teardown = std::function<void()>;

    /// Refers to one teardown. Dropping it leaves the teardown registered.
    class Registration {
    public:
        Registration() = default;
        explicit Registration(std::weak_ptr<Teardown> registered) : teardown(std::move(registered)) {}

        /// Runs the teardown now instead of at the end of the scope.
        void Dispose() const;

    private:
        std::weak_ptr<Teardown> teardown;
    };

    explicit ClientLifetimeScope(std::string scopeName);
    ~ClientLifetimeScope() { End(); }

    const std::string& Name() const { return name; }
    bool IsActive() const { return active; }
    /// Counts the beginnings.
    std::uint32_t Generation() const { return generation; }
    std::size_t RegistrationCount() const;

    /// Raises `InvalidOperation` when the scope is active.
    void Begin();
    /// A teardown that fails is ignored, and the rest still run.
    void End();
    void Renew();

    /// On an inactive scope the teardown runs at once.
    Registration Register(Teardown teardown);

    // Each carries the generation.
    base::Signal<std::uint32_t> Started;
    base::Signal<std::uint32_t> Ending;
    base::Signal<std::uint32_t> Ended;

private:
    std::string name;
    bool active = false;
    std::uint32_t generation = 0;
    /// One that has run early is empty.
    std::vector<std::shared_ptr<Teardown>> teardowns;
};

}  // namespace quarne::shell
