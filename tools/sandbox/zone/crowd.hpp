#pragma once

#include "sandbox/zone/entity.hpp"

#include <random>

namespace quarne::sandbox {

/// Players, creatures and vehicles that wander on the dry land around the spawn point. Their ids count from 1.
class Crowd {
public:
    Crowd(const Ground& land, int size);

    void Step(int millis);
    void AppendTo(std::vector<Entity>& entities) const;

private:
    struct Wanderer {
        protocol::ReplicatedKind Kind;
        Body Walker;
        protocol::MovementModeRequest Gait = protocol::MovementModeRequest::Idle;
        double Heading = 0;  ///< Radians; where it wants to face.
        int MillisToNextWhim = 0;
    };

    MapPoint RandomDryPoint();
    bool IsWelcoming(MapPoint point) const;
    native::kernel::Controls Steer(Wanderer& wanderer, int millis);
    bool FollowWhim(Wanderer& wanderer);
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random); }

    const Ground& ground;
    Vector home;
    double radius;  ///< Millimetres.
    std::mt19937 random;
    std::vector<Wanderer> wanderers;
};

}  // namespace quarne::sandbox
