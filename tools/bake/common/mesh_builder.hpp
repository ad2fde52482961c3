#pragma once

#include "bake/common/color.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <vector>

namespace quarne::bake {

/// The one or two joints that move a vertex.
struct Influence {
    int Joint = 0;
    int Other = 0;
    float OtherShare = 0;
};

struct MeshVertex {
    glm::vec3 Position{0};
    glm::vec3 Normal{0};
    glm::vec3 Color{1};
    Influence Skin;
};

/// One elliptic cross-section of a tube.
struct Ring {
    glm::vec3 Center{0};
    /// Along X, and across it. Zero closes the tube with a point.
    glm::vec2 Radii{0};
    /// Each holds from this ring on. At first they are the builder's own.
    std::optional<glm::vec3> Color;
    std::optional<Influence> Skin;
};

struct Tube {
    std::vector<Ring> Rings;
    int Sides = 8;
    /// What the rings are square to. Without it, the line from the first ring to the last.
    std::optional<glm::vec3> Axis;
    /// Whether flat lids close the ends.
    bool Capped = true;
    /// Gives single faces another colour. A band lies between a ring and the next; sides count from +X.
    std::function<std::optional<glm::vec3>(int band, int side)> PaintFace;
};

/// Collects low-poly shapes with vertex colours, in the engine's space: metres, X right, Y up, Z forward.
/// Like a brush, its public fields apply to whatever is added next.
class MeshBuilder {
public:
    /// In sRGB.
    glm::vec3 Color{1};
    /// May mirror: faces keep looking outwards.
    glm::mat4 Transform{1};
    /// Round shapes share their vertices when smooth, which makes them about four times cheaper to draw.
    bool Smooth = true;
    Influence Skin;

    /// A flat, convex face whose corners run clockwise as seen from its front.
    void AddPolygon(const std::vector<glm::vec3>& corners);
    void AddBox(glm::vec3 center, glm::vec3 size);
    /// A polygon as `AddPolygon` takes it, drawn out backwards by `depth`: roofs, gables, planks.
    void AddPrism(const std::vector<glm::vec3>& front, float depth);
    /// A cone when one radius is 0.
    void AddCylinder(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides);
    void AddEllipsoid(glm::vec3 center, glm::vec3 radii, int sides, int bands);
    void AddTube(const Tube& tube);

    /// Equal vertices are stored once. Reshape them freely when all shapes are in, to roughen or to shade.
    std::vector<MeshVertex>& Vertices() { return vertices; }
    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    /// A zero normal is replaced by the face's own.
    void AddTriangle(std::array<MeshVertex, 3> corners);
    void AddFan(const std::vector<MeshVertex>& corners);
    std::uint32_t IndexOf(const MeshVertex& vertex);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::map<std::array<long, 11>, std::uint32_t> known;
};

}  // namespace quarne::bake
