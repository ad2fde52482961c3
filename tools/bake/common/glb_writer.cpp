/*
 * Turns a model into binary glTF in memory and writes it to disk. The constructor of `GlbWriter`
 * does the whole conversion: skeleton first, then parts, then clips, and `Encode` only serialises
 * the outcome. Vertex, index, joint and key frame data all pass through `AddAccessor`, which
 * appends them to one shared buffer, while the other records refer to each other by index.
 * Positions, normals, offsets and rotations are mirrored as they are converted, so the source
 * model stays in the engine's space.
 */
#include "bake/common/glb_writer.hpp"

#include "base/files.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/gtc/color_space.hpp>
#include <sstream>
#include <tiny_gltf.h>

namespace quarne::bake {

namespace {

/// glTF is right-handed, so everything is mirrored along X on the way out.
glm::vec3 Mirrored(glm::vec3 vector) {
    // This serves positions, offsets and normals alike, as a mirror keeps lengths and right
    // angles.
    return {-vector.x, vector.y, vector.z};
}

glm::vec4 Mirrored(glm::quat rotation) {
    // A mirror along X flips the X part of the axis and also the sense of the turn. Together they
    // leave x as it was and negate y and z. The order x, y, z, w is the one glTF stores.
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

template <class Item, class Convert>
auto Each(const std::vector<Item>& items, Convert convert) {
    // The results lie side by side in one vector, ready for `AddAccessor` to copy as raw bytes.
    std::vector<std::invoke_result_t<Convert, const Item&>> converted(items.size());
    std::ranges::transform(items, converted.begin(), convert);
    return converted;
}

int Append(auto& list, auto item) {
    list.push_back(std::move(item));
    // The index of the new item, which is how glTF refers to it.
    return static_cast<int>(list.size()) - 1;
}

/// Joints are the first nodes, so a joint's index is also its node's.
class GlbWriter {
public:
    explicit GlbWriter(const Model& source) : model(source) {
        file.asset.generator = "Quarne";
        file.buffers.emplace_back();
        file.defaultScene = Append(file.scenes, tinygltf::Scene());
        // This must come before the parts, whose nodes would otherwise take the first indices and
        // break the match between joints and nodes that `AddClip` relies on.
        if (!model.Joints.empty())
            AddSkeleton();
        for (const auto& part : model.Parts)
            AddPart(part);
        for (const auto& clip : model.Clips)
            AddClip(clip);
    }

    base::Bytes Encode() {
        std::ostringstream stream;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, /*prettyPrint=*/false, /*writeBinary=*/true);
        const auto bytes = base::AsBytes(stream.view());
        return {bytes.begin(), bytes.end()};
    }

private:
    // `type` and `componentType` must describe `T` exactly, since its bytes are copied as they
    // are: 10 vectors of 3 floats take 120 bytes. The items used here are multiples of 4 bytes
    // long, which keeps each offset aligned as glTF demands.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        auto& data = file.buffers.front().data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(file.bufferViews, view);
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return Append(file.accessors, accessor);
    }

    // glTF requires the bounds of positions. The list must not be empty, as there would be no
    // lowest or highest point.
    int AddPositions(const std::vector<glm::vec3>& positions) {
        const int index = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
        for (int axis = 0; axis < glm::vec3::length(); ++axis) {
            // `low` and `high` are whole points, picked by this axis alone, so only that
            // coordinate of them is a bound.
            const auto [low, high] = std::ranges::minmax(positions, {}, [&](glm::vec3 point) { return point[axis]; });
            file.accessors[index].minValues.push_back(low[axis]);
            file.accessors[index].maxValues.push_back(high[axis]);
        }
        return index;
    }

    glm::vec3 RestOffset(const Joint& joint) const {
        // Nodes are placed relative to their parent. As no joint is turned at rest, a difference
        // is enough: a joint at height 1.0 under one at 0.8 gets 0.2.
        return joint.Position - (joint.Parent < 0 ? glm::vec3(0) : model.Joints[joint.Parent].Position);
    }

    void AddSkeleton() {
        tinygltf::Skin skin;
        for (const auto& joint : model.Joints) {
            tinygltf::Node node;
            const auto offset = Mirrored(RestOffset(joint));
            node.name = joint.Name;
            node.translation = {offset.x, offset.y, offset.z};
            // The parent's node must exist by now, which is why a parent has to be an earlier
            // joint. Joints without one hang from the scene.
            skin.joints.push_back(Append(file.nodes, node));
            (joint.Parent < 0 ? file.scenes[0].nodes : file.nodes[joint.Parent].children).push_back(skin.joints.back());
        }
        // Takes a vertex from the model's space into the joint's. At rest it cancels the joint's
        // own placement, so the mesh keeps its shape.
        const auto unbind = [](const Joint& joint) { return glm::translate(glm::mat4(1), -Mirrored(joint.Position)); };
        skin.inverseBindMatrices = AddAccessor(Each(model.Joints, unbind), TINYGLTF_TYPE_MAT4);
        file.skins.push_back(skin);
    }

    void AddPart(const ModelPart& part) {
        const auto& vertices = part.Mesh.Vertices();
        // A copy, because the mesh is constant. Reversing the whole list also reverses the order
        // of the triangles, but keeps each one's three corners together: 0 1 2 3 4 5 becomes 5 4 3
        // 2 1 0.
        auto indices = part.Mesh.Indices();
        std::ranges::reverse(indices);  // Mirroring has turned every triangle over.

        tinygltf::Primitive triangles;
        triangles.mode = TINYGLTF_MODE_TRIANGLES;
        triangles.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        triangles.attributes["POSITION"] = AddPositions(Each(vertices, [](auto& at) { return Mirrored(at.Position); }));
        triangles.attributes["NORMAL"] =
            AddAccessor(Each(vertices, [](auto& at) { return Mirrored(at.Normal); }), TINYGLTF_TYPE_VEC3);
        // glTF expects linear vertex colours, while the mesh holds sRGB.
        triangles.attributes["COLOR_0"] = AddAccessor(
            Each(vertices, [](auto& at) { return glm::convertSRGBToLinear(at.Color); }), TINYGLTF_TYPE_VEC3);
        if (!model.Joints.empty())
            AddInfluences(Each(vertices, [](auto& at) { return at.Skin; }), triangles);

        tinygltf::Mesh mesh;
        mesh.primitives = {triangles};
        tinygltf::Node node;
        node.name = part.Name;
        node.mesh = Append(file.meshes, mesh);
        // There is one skin at most, so its index is 0, and -1 stands for none.
        node.skin = model.Joints.empty() ? -1 : 0;
        file.scenes[0].nodes.push_back(Append(file.nodes, node));
    }

    void AddInfluences(const std::vector<Influence>& influences, tinygltf::Primitive& triangles) {
        // A joint's index has to fit in a byte, so it may be 255 at most. The two unused places
        // have joint 0 and weight 0.
        const auto joints = Each(influences, [](Influence skin) { return glm::u8vec4(skin.Joint, skin.Other, 0, 0); });
        // The weights add up to 1: a share of 0.25 for the other joint gives 0.75, 0.25, 0, 0.
        const auto weights =
            Each(influences, [](Influence skin) { return glm::vec4(1 - skin.OtherShare, skin.OtherShare, 0, 0); });
        triangles.attributes["JOINTS_0"] =
            AddAccessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        triangles.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4);
    }

    void AddClip(const Clip& clip) {
        // Five frames over 1 second fall at 0, 0.25, 0.5, 0.75 and 1. A clip needs at least two
        // frames, as the last one's index is the divisor.
        std::vector<float> times;
        for (std::size_t frame = 0; frame < clip.Frames.size(); ++frame)
            times.push_back(clip.Seconds * static_cast<float>(frame) / static_cast<float>(clip.Frames.size() - 1));
        tinygltf::AnimationSampler sampler;
        sampler.input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        // glTF requires bounds for key times too. `back()` is the accessor of the times only until
        // the next one is added.
        file.accessors.back().minValues = {times.front()};
        file.accessors.back().maxValues = {times.back()};

        tinygltf::Animation animation;
        animation.name = clip.Name;
        // Each channel gets its own copy of the sampler. The copies share the key times and differ
        // in their values.
        const auto addChannel = [&](int joint, const char* property, int values) {
            sampler.output = values;
            auto& channel = animation.channels.emplace_back();
            channel.sampler = Append(animation.samplers, sampler);
            channel.target_node = joint;
            channel.target_path = property;
        };
        for (int joint = 0; joint < std::ssize(model.Joints); ++joint) {
            // Each pose must have an entry for this joint, in the order of the model's joints.
            const auto rotation = [&](const Pose& pose) { return Mirrored(pose[joint].Rotation); };
            addChannel(joint, "rotation", AddAccessor(Each(clip.Frames, rotation), TINYGLTF_TYPE_VEC4));

            const auto rest = RestOffset(model.Joints[joint]);
            // An animated translation replaces the node's own instead of adding to it, so the rest
            // offset has to be included.
            const auto offset = [&](const Pose& pose) { return Mirrored(rest + pose[joint].Offset); };
            // A joint that never leaves its rest offset needs no channel, because its node already
            // holds that offset.
            if (std::ranges::any_of(clip.Frames, [&](const Pose& pose) { return pose[joint].Offset != glm::vec3(0); }))
                addChannel(joint, "translation", AddAccessor(Each(clip.Frames, offset), TINYGLTF_TYPE_VEC3));
        }
        file.animations.push_back(animation);
    }

    // Not a copy: the model must outlive the writer, as it does within `EncodeGlb`.
    const Model& model;
    tinygltf::Model file;
};

}  // namespace

base::Bytes EncodeGlb(const Model& model) {
    return GlbWriter(model).Encode();
}

void WriteGlb(const std::filesystem::path& path, const Model& model) {
    // Encoding is finished before the writing starts.
    base::WriteAtomically(path, EncodeGlb(model));
}

void WriteGlb(const std::filesystem::path& path, const MeshBuilder& mesh) {
    // The mesh becomes the only part of a model without joints or clips, named after the file:
    // `rock` for `rock.glb`.
    WriteGlb(path, Model{.Parts = {{path.stem().string(), mesh}}});
}

}  // namespace quarne::bake
