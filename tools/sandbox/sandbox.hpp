#pragma once

#include "base/files.hpp"
#include "sandbox/accounts/password.hpp"
#include "sandbox/faulty_link.hpp"
#include "sandbox/zone/entity.hpp"

#include <memory>

namespace quarne::sandbox {

struct Options {
    /// Where accounts are kept. Without one they last as long as the sandbox.
    base::Path DataFolder;
    /// 0 picks a free port.
    std::uint16_t AuthPort = 0;
    std::uint16_t ZonePort = 0;
    int Crowd = 0;
    LinkFaults Faults;
    /// A test sets this to 1.
    int PasswordIterations = PasswordHash::UsualIterations;
    std::shared_ptr<const Ground> Land = std::make_shared<Ground>();
};

/// Stands in for the sign-in server and the zone, on 127.0.0.1 and on threads of its own, for as long as it lives.
class Sandbox {
public:
    /// Raises `IoError` for a port that is taken, and `InvalidData` for damaged accounts.
    explicit Sandbox(const Options& options);
    ~Sandbox();

    std::uint16_t AuthPort() const;
    std::uint16_t ZonePort() const;

    /// A loss of 1 makes both servers silent.
    void SetFaults(const LinkFaults& faults);
    void SetCrowdMoving(bool moving);
    /// Everything in the world, as the clients are told of it.
    std::vector<Entity> Entities() const;

private:
    struct Servers;
    std::unique_ptr<Servers> servers;
};

}  // namespace quarne::sandbox
