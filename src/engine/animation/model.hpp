#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/render/mesh.hpp"

namespace quarne::engine {

/// An asset: the meshes of a binary glTF file, with the skeleton that bends them and its clips.
///
/// Surfaces are coloured by their vertices and their material's base colour; textures in the file are not used.
/// There is at most one skin, and only skinned meshes move.
struct Model {
    static constexpr std::string_view Extension = ".glb";
    static Asset<Model> Load(const AssetFile& file);

    /// One for each node with a mesh, in the order of the file, and already in the model's space.
    std::vector<Asset<Mesh>> Parts;
    Skeleton Rig;
    std::vector<AnimationClip> Clips;
};

}  // namespace quarne::engine
