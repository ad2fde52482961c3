#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/gltf/gltf_file.hpp"
#include "engine/render/mesh.hpp"

/// Turns the contents of a glTF file into the engine's types. Whatever is amiss raises `InvalidData`.
namespace quarne::engine {

/// The nodes of the file's scene as a skeleton: each node is a joint.
class GltfNodes {
public:
    explicit GltfNodes(const GltfFile& file);

    const Skeleton& Rig() const { return skeleton; }
    /// The joints whose nodes have a mesh.
    const std::vector<int>& WithMeshes() const { return withMeshes; }

    const tinygltf::Node& NodeOf(int joint) const { return *nodes[joint]; }
    /// -1 for a node outside the scene.
    int JointOf(int node) const { return ItemAt(joints, node); }
    const Mat4& RestMatrix(int joint) const { return restMatrices[joint]; }

private:
    void AddTree(const GltfFile& file, int node, int parent);
    void AddSkin(const GltfFile& file);

    Skeleton skeleton;
    std::vector<const tinygltf::Node*> nodes;
    std::vector<int> joints;
    std::vector<int> withMeshes;
    std::vector<Mat4> restMatrices;
};

/// Adds the mesh of one node, in the model's space.
void AppendTriangles(const GltfFile& file, const GltfNodes& nodes, int joint, MeshData& mesh);

std::vector<AnimationClip> ReadClips(const GltfFile& file, const GltfNodes& nodes);

}  // namespace quarne::engine
