/*
 * Models the floor, wall, doorway and fence, which line up on a grid of 3 m. Wall and doorway
 * start from the same frame of two posts and a top beam, then add their own filling. Parts run a
 * little way into each other and differ slightly in depth, which hides their ends and keeps faces
 * from lying in one plane. What touches the ground goes down by FootDepth or more, apart from the
 * boards and braces that rest on a beam.
 */
#include "bake/buildings/structures.hpp"

namespace quarne::bake {
namespace {

using namespace paints;

constexpr float HalfLength = 1.5f;
constexpr float WallHeight = 2.5f;
constexpr float HalfThickness = 0.125f;
constexpr float BeamWidth = 0.18f;
constexpr float BoardWidth = 0.3f;
constexpr glm::vec3 WallBounds{2 * HalfLength, WallHeight, 2 * HalfThickness};

void AddPost(Piece& piece, float x) {
    piece.Add(Timber, {x - BeamWidth / 2, -FootDepth, -HalfThickness}, {x + BeamWidth / 2, WallHeight, HalfThickness});
}

/// A little thinner than the posts that it runs into.
void AddBeam(Piece& piece, float left, float right, float bottom, float top) {
    piece.Add(Timber * 1.12f, {left, bottom, -0.1f}, {right, top, 0.1f});
}

/// Upright boards, every other one set forward.
void AddBoarding(Piece& piece, float left, int count, float bottom) {
    for (int board = 0; board < count; ++board) {
        const float x = left + BoardWidth * static_cast<float>(board);
        // Neighbouring boards differ by 2 cm, so the joints between them can be seen.
        const float depth = board % 2 == 0 ? 0.04f : 0.06f;
        piece.AddBoard(Boards, {x, bottom, -depth}, {x + BoardWidth, WallHeight - BeamWidth, depth});
    }
}

void AddBrace(Piece& piece, glm::vec2 foot, glm::vec2 head) {
    constexpr float Depth = 0.085f;
    // The offset is level, so both ends are cut flat to sit on the beams. It is the same for both
    // slants, which keeps the corners in the same turning order.
    const glm::vec2 half(BeamWidth / 2, 0);
    piece.Mesh.Color = Timber;
    piece.Mesh.AddPrism({{foot - half, Depth}, {foot + half, Depth}, {head + half, Depth}, {head - half, Depth}},
                        2 * Depth);
}

Piece BuildFrame() {
    Piece frame{.Bounds = WallBounds};
    // The centres are at 1.41 to either side, which puts the outer faces at 1.5, flush with the
    // bounds and with the next piece.
    for (const float side : {-1.0f, 1.0f})
        AddPost(frame, side * (HalfLength - BeamWidth / 2));
    // Ends 1 cm below the top of the posts, and its ends at 1.4 are inside them, as they begin at
    // 1.32.
    AddBeam(frame, -1.4f, 1.4f, WallHeight - BeamWidth, WallHeight - 0.01f);
    return frame;
}

}  // namespace

Piece BuildFoundation() {
    constexpr float Top = 0.35f;
    constexpr float Joists = 0.27f;
    Piece floor{.Bounds{2 * HalfLength, Top, 2 * HalfLength}};
    for (int board = 0; board < 10; ++board) {
        // Ten boards of 0.3 fill the 3 m from -1.5 to 1.5, with 16 mm between two of them.
        const float z = -HalfLength + BoardWidth * static_cast<float>(board);
        floor.AddBoard(Boards, {-HalfLength, Joists, z + 0.008f}, {HalfLength, Top, z + BoardWidth - 0.008f});
    }
    floor.Add(Timber, {-1.46f, 0.05f, -1.46f}, {1.46f, Joists, 1.46f});
    // Nine piers, twice as deep as other feet. AddBoard serves here to give each stone its own
    // shade.
    for (const float x : {-1.25f, 0.0f, 1.25f}) {
        for (const float z : {-1.25f, 0.0f, 1.25f})
            floor.AddBoard(Masonry, {x - 0.24f, -2 * FootDepth, z - 0.24f}, {x + 0.24f, 0.1f, z + 0.24f});
    }
    return floor;
}

Piece BuildWall() {
    auto wall = BuildFrame();
    AddBeam(wall, -1.4f, 1.4f, -FootDepth, BeamWidth);
    // Nine boards cover -1.35 to 1.35, so the outer ones run 3 cm into the posts.
    AddBoarding(wall, -1.35f, 9, BeamWidth);
    for (const float side : {-1.0f, 1.0f})
        AddBrace(wall, {side * 1.25f, BeamWidth}, {side * 0.1f, WallHeight - BeamWidth});
    return wall;
}

Piece BuildDoorway() {
    constexpr float HalfOpening = 0.6f;
    constexpr float Headroom = 2.15f;
    constexpr float Wing = HalfLength - HalfOpening;
    auto doorway = BuildFrame();
    for (const float side : {-1.0f, 1.0f}) {
        // A wing is 0.9 wide, from 0.6 to 1.5, so its middle is at 1.05. The two boards span 0.75
        // to 1.35 and end inside the posts on either side.
        const float middle = side * (HalfOpening + Wing / 2);
        AddPost(doorway, side * (HalfOpening + BeamWidth / 2));
        AddBeam(doorway, middle - BoardWidth, middle + BoardWidth, -FootDepth, BeamWidth);
        AddBeam(doorway, middle - BoardWidth, middle + BoardWidth, 1.15f, 1.3f);
        AddBoarding(doorway, middle - BoardWidth, 2, BeamWidth);
        // Without solids of its own the doorway would collide as its whole bounds, and nobody
        // could walk through.
        doorway.Solids.push_back({{middle, WallHeight / 2, 0}, {Wing, WallHeight, WallBounds.z}});
    }
    doorway.Add(Boards * 0.85f, {-0.85f, Headroom, -0.15f}, {0.85f, WallHeight - BeamWidth, 0.15f});
    // Blocks the part over the opening, from 2.15 up to 2.5.
    doorway.Solids.push_back(
        {{0, (Headroom + WallHeight) / 2, 0}, {2 * HalfOpening, WallHeight - Headroom, WallBounds.z}});
    return doorway;
}

Piece BuildFence() {
    Piece fence{.Bounds{2 * HalfLength, 1.2f, 0.2f}};
    for (const float x : {-1.42f, 0.0f, 1.42f})
        fence.Add(Timber, {x - 0.08f, -FootDepth, -0.06f}, {x + 0.08f, 1.2f, 0.1f});
    for (const float y : {0.3f, 0.75f})
        fence.Add(Timber * 1.2f, {-1.42f, y, -0.02f}, {1.42f, y + 0.1f, 0.05f});
    for (const float side : {-1.0f, 1.0f}) {
        // Counts from 1 because the middle post stands where picket 0 would be. The fifth is at
        // 1.185, one step short of the end post.
        for (int picket = 1; picket <= 5; ++picket) {
            const float x = side * 0.237f * static_cast<float>(picket);
            // Height and shade are drawn in separate statements, which fixes the order of the
            // draws.
            const float tip = 1.08f + fence.Chance.Spread(0.03f);
            fence.Mesh.Color = Boards * (1.08f + fence.Chance.Spread(0.08f));
            // The outline lies on the front of the rails, and the thickness goes from there
            // towards -Z, to -0.055, just short of the front of the posts at -0.06.
            fence.Mesh.AddPrism({{x - 0.07f, 0.05f, -0.02f},
                                 {x + 0.07f, 0.05f, -0.02f},
                                 {x + 0.07f, tip - 0.1f, -0.02f},
                                 {x, tip, -0.02f},
                                 {x - 0.07f, tip - 0.1f, -0.02f}},
                                0.035f);
        }
    }
    return fence;
}

}  // namespace quarne::bake
