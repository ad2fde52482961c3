/*
 * Appends the triangles of a glTF node to a mesh that may already hold those of other nodes. Each
 * primitive gets its own reader, which loads the positions at once and measures the other vertex
 * lists against them. Shape, colours and, for a skinned node, joints and weights then go to the
 * ends of the mesh's lists. These lists run in parallel, one entry for each vertex, so normals or
 * texture coordinates that do not cover every vertex are removed at the end.
 */
#include "engine/animation/gltf/gltf_import.hpp"

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

namespace quarne::engine {

namespace {

/// Low quality bends a vertex by its first two joints only.
void SortHeaviestFirst(Vec4& joints, Vec4& weights) {
    // An insertion sort that moves both vectors together: the weights 0.1, 0.6, 0.3, 0 of joints
    // 4, 7, 2, 0 become 0.6, 0.3, 0.1, 0 of joints 7, 2, 4, 0.
    for (int next = 1; next < Vec4::length(); ++next) {
        for (int place = next; place > 0 && weights[place] > weights[place - 1]; --place) {
            std::swap(weights[place], weights[place - 1]);
            std::swap(joints[place], joints[place - 1]);
        }
    }
}

/// One primitive of a glTF mesh on its way into a `MeshData`.
class PrimitiveReader {
public:
    // The reader keeps references to both arguments, so they must outlive it.
    PrimitiveReader(const GltfFile& gltf, const tinygltf::Primitive& triangles) : file(gltf), primitive(triangles) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
            RefuseGltf("a mesh is no list of triangles");
        positions = file.ReadVectors(primitive.attributes.at("POSITION"));
    }

    void AppendShape(const Mat4& toModel, MeshData& mesh) const {
        // This has to come before the positions are added, because their present number is the
        // offset of the new indices. A negative determinant means that the node itself mirrors.
        AppendIndices(/*mirrored=*/glm::determinant(toModel) < 0, mesh);
        for (const auto& position : positions)
            mesh.Positions.emplace_back(toModel * Vec4(MirroredVector(position), 1));
        // The inverse transpose keeps normals upright on unevenly scaled surfaces: with X scaled
        // by 2, the normal (1, 1, 0) turns to (0.5, 1, 0) before it is normalized.
        const auto turn = glm::transpose(glm::inverse(glm::mat3(toModel)));
        for (const auto& normal : Attribute("NORMAL"))
            mesh.Normals.push_back(NormalizeOrZero(turn * MirroredVector(normal)));
        for (const auto& coordinates : Attribute("TEXCOORD_0"))
            mesh.TexCoords.emplace_back(coordinates);
    }

    void AppendColors(MeshData& mesh) const {
        Color base = White;
        if (primitive.material >= 0) {
            const auto& factor = ItemAt(file->materials, primitive.material).pbrMetallicRoughness.baseColorFactor;
            base = factor.size() == Color::length() ? Color(glm::make_vec4(factor.data())) : White;
        }
        auto colors = Attribute("COLOR_0");
        // Vertices without colours become white, so each primitive adds exactly one colour for
        // each position and the list stays in step.
        colors.resize(positions.size(), White);
        // The factor and the vertex colours are both linear, so they are multiplied before the
        // conversion. Alpha is not converted.
        for (const auto& linear : colors)
            mesh.Colors.push_back(glm::convertLinearToSRGB(linear * base));
    }

    void AppendSkin(std::size_t bindingCount, MeshData& mesh) const {
        auto joints = Attribute("JOINTS_0");
        auto weights = Attribute("WEIGHTS_0");
        // If either list is absent, nothing is added.
        for (std::size_t vertex = 0; vertex < std::min(joints.size(), weights.size()); ++vertex) {
            // All four joints have to be in range, even those without weight: with 30 bindings, 0
            // to 29 pass.
            const auto lastJoint = static_cast<float>(bindingCount) - 1;
            if (bindingCount == 0 || glm::clamp(joints[vertex], 0.0f, lastJoint) != joints[vertex])
                RefuseGltf("a vertex follows a joint that its skin lacks");
            SortHeaviestFirst(joints[vertex], weights[vertex]);
            mesh.Joints.emplace_back(joints[vertex]);
            mesh.Weights.push_back(weights[vertex]);
        }
    }

private:
    /// Empty when the primitive lacks it.
    std::vector<Vec4> Attribute(const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end())
            return {};
        auto values = file.ReadVectors(found->second);
        if (values.size() != positions.size())
            RefuseGltf("the vertex lists of a mesh differ in length");
        return values;
    }

    void AppendIndices(bool mirrored, MeshData& mesh) const {
        const auto firstVertex = static_cast<std::uint32_t>(mesh.Positions.size());
        std::vector<std::uint32_t> indices;
        if (primitive.indices < 0) {
            // Without indices the vertices form triangles in the order in which they are stored.
            indices.resize(positions.size());
            std::iota(indices.begin(), indices.end(), firstVertex);
        } else {
            // Indices arrive as floats. A valid one is still exact, as it is below the limit of
            // 2^24 numbers for a file, up to which a float holds every integer. In a mesh that
            // already has 100 vertices, index 2 becomes 102.
            for (const auto& index : file.ReadVectors(primitive.indices)) {
                if (index.x < 0 || index.x >= static_cast<float>(positions.size()))
                    RefuseGltf("a triangle names a vertex that is not there");
                indices.push_back(firstVertex + static_cast<std::uint32_t>(index.x));
            }
        }
        // This also protects the reversal below, which would otherwise shift corners between
        // triangles: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, the same triangles with their winding
        // turned.
        if (indices.size() % 3 != 0)
            RefuseGltf("a triangle lacks a corner");
        // The change of handedness turns every triangle over, and a mirroring node turns it back.
        if (!mirrored)
            std::ranges::reverse(indices);
        mesh.Indices.insert(mesh.Indices.end(), indices.begin(), indices.end());
    }

    const GltfFile& file;
    const tinygltf::Primitive& primitive;
    std::vector<Vec4> positions;
};

}  // namespace

// The joint must be one whose node has a mesh, or the lookup of the mesh refuses the file.
void AppendTriangles(const GltfFile& file, const GltfNodes& nodes, int joint, MeshData& mesh) {
    const auto& node = nodes.NodeOf(joint);
    const bool skinned = node.skin >= 0;
    for (const auto& primitive : ItemAt(file->meshes, node.mesh).primitives) {
        const PrimitiveReader reader(file, primitive);
        // A skinned mesh is placed by its joints alone, so the node's own matrix is left out.
        reader.AppendShape(skinned ? Mat4(1) : nodes.RestMatrix(joint), mesh);
        reader.AppendColors(mesh);
        if (skinned)
            reader.AppendSkin(nodes.Rig().Bindings.size(), mesh);
    }
    // What only some primitives have is dropped for all.
    if (mesh.Normals.size() != mesh.Positions.size())
        mesh.Normals.clear();
    if (mesh.TexCoords.size() != mesh.Positions.size())
        mesh.TexCoords.clear();
}

}  // namespace quarne::engine
