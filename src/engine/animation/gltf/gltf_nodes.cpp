/*
 * Flattens the nodes of one glTF scene into a skeleton, in which each node that is reached becomes
 * a joint. The constructor walks the scene's roots depth first, places the rest pose, and reads
 * the skin last, because bindings refer to joints by the numbers that the walk gave out. `joints`
 * keeps those numbers by node index, with -1 for a node outside the scene.
 */
#include "engine/animation/gltf/gltf_import.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace quarne::engine {

namespace {

// No rotation can mirror, so a negative determinant goes into the X scale: a matrix that flips
// only Z becomes the scale (-1, 1, 1) with a half turn about Y.
JointPose Decompose(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    const Vec3 scale(glm::length(axes[0]) * handedness, glm::length(axes[1]), glm::length(axes[2]));
    return {matrix[3], glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z)), scale};
}

JointPose RestPoseOf(const tinygltf::Node& node) {
    JointPose pose;
    if (node.matrix.size() == 16)
        pose = Decompose(MirroredMatrix(glm::make_mat4(node.matrix.data())));
    if (node.translation.size() == 3)
        pose.Position = MirroredVector(glm::make_vec3(node.translation.data()));
    if (node.rotation.size() == 4)
        pose.Rotation = MirroredRotation(glm::make_vec4(node.rotation.data()));
    if (node.scale.size() == 3)
        pose.Scale = glm::make_vec3(node.scale.data());
    // One check covers all three parts: a matrix axis of length zero makes `Decompose` divide 0 by
    // 0, and the NaN carries through the rotation into the sum.
    if (!IsFinite(pose.Position + pose.Rotation * pose.Scale))
        RefuseGltf("a node has no usable pose");
    return pose;
}

}  // namespace

GltfNodes::GltfNodes(const GltfFile& file) : joints(file->nodes.size(), -1) {
    // tinygltf gives -1 when the file names no default scene; the first scene is taken then.
    for (const int root : ItemAt(file->scenes, std::max(0, file->defaultScene)).nodes)
        AddTree(file, root, -1);
    if (withMeshes.empty())
        RefuseGltf("it has no mesh");
    skeleton.Place(skeleton.RestPose, restMatrices);
    AddSkin(file);
}

void GltfNodes::AddTree(const GltfFile& file, int node, int parent) {
    // A node that already has a joint was reached twice, through a second parent or a cycle.
    if (JointOf(node) >= 0)
        RefuseGltf("its nodes are no tree");
    if (nodes.size() == Skeleton::MaxSize)
        RefuseGltf("it has too many nodes");

    const auto& source = file->nodes[node];
    // The number is taken before the push, and a parent is added before its children, so `Parent`
    // is always the lower number, as `Skeleton::Place` needs.
    const int joint = joints[node] = static_cast<int>(nodes.size());
    nodes.push_back(&source);
    skeleton.Joints.push_back({source.name, parent});
    skeleton.RestPose.push_back(RestPoseOf(source));
    if (source.mesh >= 0)
        withMeshes.push_back(joint);
    for (const int child : source.children)
        AddTree(file, child, joint);
}

void GltfNodes::AddSkin(const GltfFile& file) {
    if (file->skins.empty())
        return;
    const auto& skin = file->skins.front();
    if (file->skins.size() > 1 || skin.joints.size() > MaxJoints)
        RefuseGltf("it has more than one skin, or too many joints");

    const auto inverseBinds = skin.inverseBindMatrices < 0 ? std::vector(skin.joints.size(), Mat4(1))
                                                           : file.ReadMatrices(skin.inverseBindMatrices);
    // Bindings keep the skin's order, since vertices refer to joints by their position in that
    // list.
    for (int index = 0; index < std::ssize(skin.joints); ++index) {
        const int joint = JointOf(skin.joints[index]);
        if (joint < 0)
            RefuseGltf("a joint is not in its scene");
        skeleton.Bindings.push_back({joint, MirroredMatrix(ItemAt(inverseBinds, index))});
    }
}

}  // namespace quarne::engine
