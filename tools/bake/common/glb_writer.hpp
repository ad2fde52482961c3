#pragma once

#include "bake/common/mesh_builder.hpp"
#include "base/bytes.hpp"

#include <filesystem>
#include <glm/ext/quaternion_float.hpp>

namespace quarne::bake {

/// At rest no joint is turned.
struct Joint {
    std::string Name;
    /// An earlier joint, or -1.
    int Parent = -1;
    /// In the model's space.
    glm::vec3 Position{0};
};

/// How a joint differs from its rest, relative to its parent.
struct JointPose {
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Offset{0};
};

/// One entry for each joint.
using Pose = std::vector<JointPose>;

struct Clip {
    std::string Name;
    float Seconds = 1;
    /// Evenly spaced, the first at the start and the last at the end.
    std::vector<Pose> Frames;
};

struct ModelPart {
    std::string Name;
    MeshBuilder Mesh;
};

/// With joints, every part is skinned.
struct Model {
    std::vector<ModelPart> Parts;
    std::vector<Joint> Joints;
    std::vector<Clip> Clips;
};

/// Binary glTF, which any modelling program opens.
base::Bytes EncodeGlb(const Model& model);

void WriteGlb(const std::filesystem::path& path, const Model& model);
void WriteGlb(const std::filesystem::path& path, const MeshBuilder& mesh);

}  // namespace quarne::bake
