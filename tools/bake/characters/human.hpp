#pragma once

#include "bake/characters/posing.hpp"

/// A traveller 1.8 m tall who looks along +Z, with the soles at the origin.
namespace quarne::bake::human {

enum TrunkJoint { Hips, Spine, Chest, Head, TrunkJointCount };

/// The joints of one half of the body.
struct Side {
    /// -1 for the left, 1 for the right.
    float Sign;
    int UpperArm;
    int Forearm = UpperArm + 1;
    int Hand = UpperArm + 2;
    int Thigh = UpperArm + 3;
    int Shin = UpperArm + 4;
    int Foot = UpperArm + 5;
};

inline constexpr Side Left{-1, TrunkJointCount};
inline constexpr Side Right{1, Left.Foot + 1};

inline constexpr float AnkleHeight = 0.09f;
/// How far each leg is from the middle.
inline constexpr float LegSpread = 0.092f;

std::vector<Joint> Joints();
/// About a thousand triangles.
MeshBuilder NearMesh();
/// The same outline and colours in a sixth of the triangles.
MeshBuilder FarMesh();
std::vector<Clip> Clips();

}  // namespace quarne::bake::human
