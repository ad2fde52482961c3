/*
 * Measures gaps between convex shapes and finds where a moving one first touches another.
 * SweepConvex calls MeasureGap repeatedly, moving its own copy of the mover closer each time.
 * Callers narrow candidates with Region, merge impacts through KeepEarlier and turn the winner
 * into a hit with ToHit.
 */
#include "engine/physics/bullet/convex.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace quarne::engine {

namespace {

constexpr double EdgeRounding = 0.001;
/// Shapes this close touch.
constexpr double TouchDistance = 1e-6;
/// An approach slower than this share of the motion is rounding noise of a motion along the surface.
constexpr double GrazingShare = 1e-5;
constexpr int MaxAdvances = 32;

}  // namespace

Region Region::Swept(const btVector3& motion) const {
    Region swept = *this;
    swept.Min.setMin(Min + motion);
    swept.Max.setMax(Max + motion);
    return swept;
}

Region Region::Grown(double margin) const {
    const btVector3 growth(margin, margin, margin);
    return {Min - growth, Max + growth};
}

SharpBox::SharpBox(const btVector3& halfExtents) : btBoxShape(halfExtents) {
    // A box that already has a smaller margin keeps it, so thin boxes are not rounded more than
    // before.
    setMargin(std::min(getMargin(), EdgeRounding));
}

Region Convex::Bounds() const {
    Region bounds(Pose.getOrigin());
    Shape->getAabb(Pose, bounds.Min, bounds.Max);
    return bounds;
}

std::optional<Separation> MeasureGap(const Convex& mover, const Convex& obstacle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = mover.Pose;
    input.m_transformB = obstacle.Pose;

    btPointCollector closest;
    // GJK measures separated shapes; the depth solver takes over when they overlap and yields the
    // negative distance.
    btGjkPairDetector(mover.Shape, obstacle.Shape, &simplex, &depthSolver).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult)
        return std::nullopt;
    return Separation{closest.m_distance, closest.m_pointInWorld, closest.m_normalOnBInWorld};
}

// The gap is a convex function of the travel, so stepping to where its tangent reaches zero never overshoots.
std::optional<Impact> SweepConvex(Convex mover, const btVector3& motion, const Convex& obstacle) {
    const btVector3 start = mover.Pose.getOrigin();
    const double slowestApproach = GrazingShare * motion.length();
    double fraction = 0;
    for (int advance = 1;; ++advance) {
        const auto gap = MeasureGap(mover, obstacle);
        const double approach = gap ? -gap->Normal.dot(motion) : 0;
        // No measurable gap, a zero motion, and a motion along or away from the surface all end
        // here as a miss, even when the shapes overlap.
        if (approach <= slowestApproach)
            return std::nullopt;
        // An overlapping mover that still approaches is stopped at fraction 0. When the advances
        // run out, the fraction reached so far counts as the impact.
        if (gap->Distance <= TouchDistance || advance == MaxAdvances)
            return Impact{fraction, gap->Point, gap->Normal};

        // With a gap of 2 and a head-on motion of length 10, the approach is 10 and the fraction
        // grows by 0.2. Oblique approaches may need several such steps.
        fraction += gap->Distance / approach;
        if (fraction > 1)
            return std::nullopt;
        mover.Pose.setOrigin(start + motion * fraction);
    }
}

void KeepEarlier(std::optional<Impact>& first, const std::optional<Impact>& candidate) {
    // On a tie the impact found first stays.
    if (candidate && (!first || candidate->Fraction < first->Fraction))
        first = candidate;
}

// The length must be that of the motion the fraction was measured on: 0.25 of 8 m gives a distance
// of 2 m.
std::optional<RaycastHit> ToHit(const std::optional<Impact>& impact, float motionLength) {
    if (!impact)
        return std::nullopt;
    return RaycastHit{.HitCollider = impact->Obstacle,
                      .Point = FromBullet(impact->Point),
                      .Normal = FromBullet(impact->Normal),
                      .Distance = static_cast<float>(impact->Fraction * motionLength)};
}

}  // namespace quarne::engine
