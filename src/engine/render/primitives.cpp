/*
 * Builds the geometry of the basic shapes and keeps one mesh of each for the engine. Flat shapes
 * are put together from squares by AddSquare, while round ones are lists of rings that Revolve
 * joins round the Y axis. PrimitiveMesh builds a shape on the first request and returns the same
 * asset from then on.
 */
#include "engine/render/primitives.hpp"

#include "base/enum_names.hpp"
#include "engine/scene/engine.hpp"

#include <map>

namespace quarne::engine {
namespace {

constexpr float Radius = 0.5f;
constexpr std::uint32_t Segments = 16;
constexpr int RingsPerHalf = 5;

/// A circle round the Y axis. The normal is given outwards and upwards.
struct Ring {
    float Width;
    float Height;
    Vec2 Normal;
};

struct PrimitiveMeshes {
    std::map<Primitive, Asset<Mesh>> Built;
};

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal) {
    // The cross product needs an up that is not parallel to the normal, so faces that look up or
    // down take Forward. Normals must be unit vectors along an axis.
    const Vec3 up = normal.y == 0 ? Up : Forward;
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Texture coordinates run downwards while up runs upwards, hence the reversed sign: corner
        // (0, 0) of the quad lands at (-0.5, 0.5).
        mesh.Positions.push_back(center + right * (corner.x - 0.5f) + up * (0.5f - corner.y));
        mesh.Normals.push_back(normal);
        mesh.TexCoords.push_back(corner);
    }
    mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// The rings run from the top down.
MeshData Revolve(const std::vector<Ring>& rings) {
    MeshData mesh;
    const float top = rings.front().Height;
    for (const auto& ring : rings) {
        // One vertex more than there are segments, 17 in all: the first and last share a place but
        // need texture coordinates 0 and 1.
        for (std::uint32_t segment = 0; segment <= Segments; ++segment) {
            const float turn = static_cast<float>(segment) / Segments;
            const Vec3 outwards(std::cos(2 * Pi * turn), 0, std::sin(2 * Pi * turn));
            const auto here = static_cast<std::uint32_t>(mesh.Positions.size());
            const auto below = here + Segments + 1;
            mesh.Positions.push_back(outwards * ring.Width + Up * ring.Height);
            mesh.Normals.push_back(outwards * ring.Normal.x + Up * ring.Normal.y);
            // Runs from 0 at the top to 1 at the bottom, provided the shape is symmetric about
            // height 0 and its top is above it. For the capsule, top is 1, so height 0 gives 0.5.
            mesh.TexCoords.emplace_back(turn, (top - ring.Height) / (2 * top));
            // The last vertex of a ring and the whole last ring start no faces, as they have no
            // neighbour beyond them.
            if (segment < Segments && &ring != &rings.back())
                mesh.Indices.insert(mesh.Indices.end(), {here, here + 1, below + 1, here, below + 1, below});
        }
    }
    return mesh;
}

/// Two half spheres, each this far from the middle.
MeshData RoundEnded(float offset) {
    std::vector<Ring> rings;
    for (const int half : {0, 1}) {
        for (int step = 0; step <= RingsPerHalf; ++step) {
            // Both halves include the angle Pi / 2, so the widest ring comes twice. In the capsule
            // these two, at heights 0.5 and -0.5, bound the straight wall; in the sphere they
            // coincide and the faces between them have no area.
            const float angle = Pi / 2 * (static_cast<float>(step) / RingsPerHalf + static_cast<float>(half));
            const Vec2 normal(std::sin(angle), std::cos(angle));
            rings.push_back({Radius * normal.x, Radius * normal.y + (half == 0 ? offset : -offset), normal});
        }
    }
    return Revolve(rings);
}

}  // namespace

MeshData BuildPrimitive(Primitive shape) {
    MeshData mesh;
    switch (shape) {
    case Primitive::Sphere: return RoundEnded(0);
    case Primitive::Capsule: return RoundEnded(Radius);
    case Primitive::Cylinder:
        // Rings repeat at the rims with another normal, which keeps the edges sharp in the light.
        // Those of width 0 are the centres of the caps.
        return Revolve({{0, 1, {0, 1}},
                        {Radius, 1, {0, 1}},
                        {Radius, 1, {1, 0}},
                        {Radius, -1, {1, 0}},
                        {Radius, -1, {0, -1}},
                        {0, -1, {0, -1}}});
    case Primitive::Quad: AddSquare(mesh, Vec3(0), -Forward); break;
    case Primitive::Cube:
        for (const Vec3& normal : {Right, -Right, Up, Down, Forward, -Forward})
            AddSquare(mesh, normal * Radius, normal);
    }
    return mesh;
}

Asset<Mesh> PrimitiveMesh(Engine& engine, Primitive shape) {
    // A reference into the map, so that assigning to it below fills the cache.
    auto& mesh = engine.Service<PrimitiveMeshes>().Built[shape];
    if (!mesh)
        mesh = std::make_shared<Mesh>(base::EnumName(shape), BuildPrimitive(shape));
    return mesh;
}

}  // namespace quarne::engine
