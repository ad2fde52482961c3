/*
 * Turns a binary glTF file into either a model with separate parts or a single merged mesh. Both
 * ways build `GltfNodes` first, since triangles are read by the joints that have a mesh.
 */
#include "engine/animation/model.hpp"

#include "engine/animation/gltf/gltf_import.hpp"
#include "engine/assets/assets.hpp"

namespace quarne::engine {

Asset<Model> Model::Load(const AssetFile& file) {
    const GltfFile gltf(file.Content);
    const GltfNodes nodes(gltf);
    auto model = std::make_shared<Model>();
    model->Rig = nodes.Rig();
    model->Clips = ReadClips(gltf, nodes);
    for (const int joint : nodes.WithMeshes()) {
        MeshData data;
        AppendTriangles(gltf, nodes, joint, data);
        // A part is called after its node, which the joint's name was copied from.
        model->Parts.push_back(std::make_shared<Mesh>(model->Rig.Joints[joint].Name, std::move(data)));
    }
    return model;
}

Asset<Mesh> Mesh::Load(const AssetFile& file) {
    const GltfFile gltf(file.Content);
    const GltfNodes nodes(gltf);
    MeshData merged;
    for (const int joint : nodes.WithMeshes())
        AppendTriangles(gltf, nodes, joint, merged);
    // The merged mesh comes without a skeleton, so joint numbers and weights would refer to
    // nothing.
    merged.Joints.clear();
    merged.Weights.clear();
    return std::make_shared<Mesh>(file.Name, std::move(merged));
}

}  // namespace quarne::engine
