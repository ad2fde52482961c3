#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace quarne::engine {
class SceneObject;
}

namespace quarne::shell {

enum class ClientPrimaryScreenState { Startup, Login, CharacterSelection, WorldLoading, InWorld };

/// A screen's right to be shown. It dies when the host takes the screen down or the screen gives it up.
class IClientScreenLease {
public:
    virtual ~IClientScreenLease() = default;

    virtual bool IsAlive() const = 0;
    /// Runs the release when the lease dies, last registered first, or at once when it is dead already.
    /// `ReleaseOf` makes one from a subscription or another resource.
    virtual void Register(std::function<void()> release) = 0;
    /// For a screen that is being destroyed: frees its place and runs the releases, but leaves its object alone.
    virtual void Dispose() = 0;
};

/// Decides who may be shown: one primary screen and one transition overlay. Whoever is displaced, or attaches for a
/// state that is not the present one, has its root destroyed. A lease is never null.
class IClientScreenHost {
public:
    virtual ~IClientScreenHost() = default;

    virtual ClientPrimaryScreenState State() const = 0;
    virtual bool CanPresent(ClientPrimaryScreenState state) const = 0;
    virtual std::shared_ptr<IClientScreenLease> AttachPrimary(ClientPrimaryScreenState state,
                                                              engine::SceneObject& root) = 0;
    /// An overlay may attach in any state, and lasts until the next change of state.
    virtual std::shared_ptr<IClientScreenLease> AttachTransitionOverlay(std::string_view id,
                                                                        engine::SceneObject& root) = 0;
};

}  // namespace quarne::shell
