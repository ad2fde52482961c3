#include "engine/physics/bullet/character_move.hpp"

#include "engine/physics/bullet/collision_world.hpp"
#include "engine/physics/terrain_collider.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

/// Terrain meets a ball this small at the feet instead of the capsule, which would hover over slopes.
constexpr double ToeRadius = 0.02;
/// Ground this close below the feet is stood on.
constexpr double GroundReach = 0.005;
/// The gap left after a sideways hit, so that the slide which follows does not catch on the same surface.
constexpr double Clearance = 1e-4;
/// How far beyond an edge the surface behind it is examined.
constexpr double LedgeProbe = 0.02;
constexpr double ShortestMotion = 1e-7;
constexpr int MaxSlides = 4;

btVector3 Upwards(double distance) {
    return {0, distance, 0};
}

btVector3 Level(const btVector3& vector) {
    return {vector.x(), 0, vector.z()};
}

/// One move: out of whatever it is stuck in, then up, sideways and down.
class CharacterMove {
public:
    CharacterMove(CollisionWorld& surroundings, const CharacterController& mover, const btVector3& feet)
        : world(surroundings), controller(mover), filter{.Ignored = &mover.Object()},
          capsule(mover.Radius(), std::max(0.0f, mover.Height() - 2 * mover.Radius())),
          minGroundNormal(std::cos(mover.SlopeLimit * DegreesToRadians)), outcome{.Feet = feet} {}

    MoveOutcome Run(const btVector3& motion) {
        Unstick();
        const auto start = outcome;
        const bool walking = controller.IsGrounded() && motion.y() <= 0 && Level(motion).length() > ShortestMotion;
        const double stickDepth = walking ? controller.StepOffset : GroundReach;
        if (walking) {
            const auto landing = Travel(motion, controller.StepOffset, stickDepth);
            if (!landing || MayStepOnto(*landing, start.Feet.y()))
                return outcome;
            outcome = start;
        }
        Travel(motion, 0, stickDepth);
        return outcome;
    }

private:
    Convex Capsule() const { return {capsule, outcome.Feet + Upwards(controller.Height() / 2)}; }

    void Unstick() {
        world.ForEachBody(Capsule().Bounds(), filter, [&](const CollisionBody& body) {
            if (body.IsTerrain()) {
                const auto height = Upwards(controller.Height());
                if (const auto surface = body.Raycast(outcome.Feet + height, -height))
                    outcome.Feet.setY(surface->Point.y());
            } else if (const auto gap = MeasureGap(Capsule(), body.AsConvex());
                       gap && gap->Distance < -controller.SkinWidth) {
                outcome.Feet -= gap->Normal * gap->Distance;
            }
        });
    }

    /// Returns what it came down on first.
    std::optional<Impact> Travel(const btVector3& motion, double lift, double stickDepth) {
        const double before = outcome.Feet.y();
        const auto rise = Upwards(std::max(0.0, motion.y()) + lift);
        if (const auto ceiling = Advance(rise); ceiling && motion.y() > 0) {
            outcome.Touched.Above = true;
            Report(*ceiling, rise);
        }
        const double lifted = lift > 0 ? outcome.Feet.y() - before : 0;
        SlideSideways(Level(motion));
        if (motion.y() > 0)
            return std::nullopt;
        return Descend(lifted - motion.y(), stickDepth);
    }

    void SlideSideways(const btVector3& wanted) {
        auto remaining = wanted;
        for (int slide = 0; slide < MaxSlides && remaining.dot(wanted) > 0; ++slide) {
            const auto impact = Advance(remaining);
            if (!impact)
                return;
            Report(*impact, remaining);
            remaining = Level(remaining) * (1 - impact->Fraction);
            if (IsGentle(impact->Normal)) {
                // Slopes cost no speed over the ground.
                remaining.setY(-remaining.dot(impact->Normal) / impact->Normal.y());
                outcome.Feet += Upwards(Clearance);
            } else {
                // Anything steeper is an upright wall, so that pressing against it gains no height.
                const auto wall = Level(impact->Normal).safeNormalize();
                remaining -= wall * remaining.dot(wall);
                outcome.Feet += wall * Clearance;
                outcome.Touched.Sides = true;
            }
        }
    }

    /// Goes down by `drop`, and by up to `stickDepth` more if that reaches ground to stand on.
    std::optional<Impact> Descend(double drop, double stickDepth) {
        const auto reach = Upwards(-(drop + stickDepth));
        const auto landing = Sweep(reach);
        const double gap = landing ? landing->Fraction * (drop + stickDepth) : 0;
        if (landing && (gap <= drop + GroundReach ? Holds(*landing) : Carries(*landing))) {
            outcome.Feet -= Upwards(gap);
            outcome.Touched.Below = true;
            Report(*landing, reach);
            return landing;
        }
        SlideDown(Upwards(-drop));
        return landing && gap <= drop ? landing : std::nullopt;
    }

    void SlideDown(btVector3 remaining) {
        for (int slide = 0; slide < MaxSlides && remaining.y() < 0; ++slide) {
            const auto impact = Advance(remaining);
            if (!impact)
                return;
            Report(*impact, remaining);
            if (Holds(*impact)) {
                outcome.Touched.Below = true;
                return;
            }
            remaining *= 1 - impact->Fraction;
            remaining -= impact->Normal * remaining.dot(impact->Normal);
            outcome.Feet += impact->Normal * Clearance;
        }
    }

    bool IsGentle(const btVector3& normal) const { return normal.y() >= minGroundNormal; }

    /// The edge of a step pushes the capsule at any angle, so there the surface behind the edge decides.
    bool Carries(const Impact& impact) const {
        if (IsGentle(impact.Normal))
            return true;
        const auto above = impact.Point - Level(impact.Normal).safeNormalize() * LedgeProbe + Upwards(2 * LedgeProbe);
        const auto reach = Upwards(-4 * LedgeProbe);
        bool isLedge = false;
        world.ForEachBody(Region(above).Swept(reach), filter, [&](const CollisionBody& body) {
            const auto top = body.IsTerrain() ? std::nullopt : body.Raycast(above, reach);
            isLedge = isLedge || (top && IsGentle(top->Normal));
        });
        return isLedge;
    }

    /// Terrain gives a foothold however steep it is, so that a character at rest stays where it was put.
    bool Holds(const Impact& impact) const {
        return dynamic_cast<const TerrainCollider*>(impact.Obstacle) || Carries(impact);
    }

    bool MayStepOnto(const Impact& landing, double startHeight) const {
        return Carries(landing) && landing.Point.y() - startHeight <= controller.StepOffset + GroundReach;
    }

    std::optional<Impact> Sweep(const btVector3& motion) const {
        const auto whole = Capsule();
        const Convex toeBall(toe, outcome.Feet + Upwards(ToeRadius));
        // Terrain has no overhangs, but on a slope the toe may start out a little inside it.
        const bool straightUp = motion.y() > 0 && Level(motion).isZero();
        std::optional<Impact> first;
        world.ForEachBody(whole.Bounds().Swept(motion), filter, [&](const CollisionBody& body) {
            if (!body.IsTerrain() || !straightUp)
                KeepEarlier(first, body.Sweep(body.IsTerrain() ? toeBall : whole, motion));
        });
        return first;
    }

    /// Moves until something is in the way.
    std::optional<Impact> Advance(const btVector3& motion) {
        if (motion.length() < ShortestMotion)
            return std::nullopt;
        const auto impact = Sweep(motion);
        outcome.Feet += motion * (impact ? impact->Fraction : 1);
        return impact;
    }

    void Report(const Impact& impact, const btVector3& motion) {
        const auto earlier = std::span(outcome.Hits).first(outcome.HitCount);
        if (earlier.size() == outcome.Hits.size() ||
            std::ranges::count(earlier, impact.Obstacle, &ControllerHit::HitCollider) > 0)
            return;
        outcome.Hits[outcome.HitCount++] = {.HitCollider = impact.Obstacle,
                                            .Point = FromBullet(impact.Point),
                                            .Normal = FromBullet(impact.Normal),
                                            .MoveDirection = FromBullet(motion.normalized())};
    }

    CollisionWorld& world;
    const CharacterController& controller;
    QueryFilter filter;
    btCapsuleShape capsule;
    btSphereShape toe{ToeRadius};
    double minGroundNormal;
    MoveOutcome outcome;
};

}  // namespace

MoveOutcome MoveCharacter(CollisionWorld& world, const CharacterController& controller, const btVector3& feet,
                          const btVector3& motion) {
    return CharacterMove(world, controller, feet).Run(motion);
}

}  // namespace quarne::engine
