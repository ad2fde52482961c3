#pragma once

#include "engine/scene/math.hpp"

#include <span>
#include <string>
#include <vector>

namespace quarne::engine {

/// A joint's place relative to its parent.
struct JointPose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    Vec3 Scale{1};
};

/// Joints are plain lists rather than scene objects, so that a crowd costs the scene nothing.
struct Skeleton {
    static constexpr std::size_t MaxSize = 256;

    struct Joint {
        std::string Name;
        /// An earlier joint, or -1.
        int Parent = -1;
    };

    /// One of the joints that vertices refer to.
    struct Binding {
        int JointIndex = 0;
        /// From the mesh as modelled to the joint's space.
        Mat4 InverseBind{1};
    };

    std::vector<Joint> Joints;
    std::vector<JointPose> RestPose;
    std::vector<Binding> Bindings;

    /// One matrix for each joint, from its space to the model's.
    void Place(std::span<const JointPose> pose, std::vector<Mat4>& placed) const;
    /// One matrix for each binding, as a skinned renderer takes them.
    void Bind(std::span<const Mat4> placed, std::vector<Mat4>& palette) const;
};

}  // namespace quarne::engine
