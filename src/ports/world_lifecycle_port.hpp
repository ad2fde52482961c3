/*
 * Abstract view of the session, reduced to one query and two signals for code that follows the
 * world's existence.
 */
#pragma once

#include "base/signal.hpp"
#include "protocol/records/character.hpp"

namespace quarne::ports {

/// Whether a world exists.
class IWorldLifecyclePort {
public:
    virtual ~IWorldLifecyclePort() = default;

    virtual bool IsInWorld() const = 0;

    virtual base::Signal<>& WorldReset() = 0;
    virtual base::Signal<protocol::CharacterReleased>& CharacterReleased() = 0;
};

}  // namespace quarne::ports
