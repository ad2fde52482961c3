#pragma once

#include "bake/world/shaping.hpp"

#include <array>

/// The hand-drawn plan of "world-1". Places are metres from the spawn point, where a new character looks north: over a
/// beach and the lake with its island, at the mountains. The hamlet lies to the right.
namespace quarne::bake::geography {

inline constexpr float WorldEdge = 8192;
/// In world coordinates. It is the middle of a terrain chunk, so the first view reaches equally far on every side.
inline constexpr Place Spawn{4224, 4224};

/// The client takes its automatic sea level 24 % of the way up this range. That is exactly 0, the level of the lake,
/// the river and the sea.
inline constexpr float LowestHeight = -96;
inline constexpr float HighestHeight = 304;

struct Oval {
    Place Center;
    Place Radii;

    /// 0 in the middle and 1 on the rim.
    float Reach(Place place) const { return glm::length((place - Center) / Radii); }
    /// Roughly the metres outside the rim; negative inside.
    float Distance(Place place) const { return (Reach(place) - 1) * std::min(Radii.x, Radii.y); }
};

inline constexpr Oval Lake{{-35, 118}, {170, 68}};
inline constexpr Oval Island{{-62, 122}, {24, 15}};
/// The rise that the spawn point lies on.
inline constexpr Oval Knoll{{-8, -14}, {75, 62}};
/// The sea lies all around it.
inline constexpr Oval Mainland{{1100, 1900}, {4100, 3700}};
/// Where the mainland would overrun the world, its coast keeps this far from the edge, which the haze then hides.
inline constexpr float OpenSeaWidth = 850;

struct Peak {
    Oval Foot;
    float Height = 0;
};

/// The haze hides whatever is more than about 400 m away, so the skyline stands close.
inline constexpr std::array Peaks = {
    Peak{{{15, 325}, {220, 150}}, 158},  Peak{{{215, 290}, {170, 160}}, 105}, Peak{{{-205, 300}, {190, 140}}, 100},
    Peak{{{60, 560}, {380, 270}}, 200},  Peak{{{370, 130}, {150, 160}}, 52},  Peak{{{-210, -250}, {200, 180}}, 42},
    Peak{{{300, -250}, {190, 180}}, 48},
};

inline constexpr std::array Groves = {
    Oval{{-105, -5}, {75, 55}}, Oval{{-62, 122}, {30, 20}},  Oval{{-20, 212}, {230, 36}},
    Oval{{195, 115}, {60, 70}}, Oval{{-40, -160}, {85, 55}}, Oval{{-250, 185}, {60, 55}},
};

/// Kept free of woods.
inline constexpr Oval Meadow{{50, -20}, {190, 130}};

/// The client warns of a terrain chunk with more than four surfaces. To keep those around the spawn point within that,
/// the woods in these two stand on grass, and no rock shows in the farmland.
inline constexpr Oval FarShore{{0, 260}, {550, 190}};
inline constexpr Oval Farmland{{256, 0}, {190, 190}};

struct Village {
    Place Center;
    float Height = 0;
};

inline constexpr float VillageRadius = 62;
inline constexpr std::array Villages = {Village{{112, 14}, 3.6f}, Village{{210, -1380}, 6}, Village{{1750, 120}, 22}};

/// Where the houses of a village stand, from its centre. Its street runs east and west between them.
inline constexpr std::array Plots = {Place{-38, 12},  Place{-19, 15}, Place{1, 12},   Place{22, 16}, Place{42, 12},
                                     Place{-27, -13}, Place{-5, -15}, Place{17, -12}, Place{38, -14}};

inline constexpr std::array Fields = {Oval{{168, -84}, {34, 17}}, Oval{{196, -36}, {22, 24}},
                                      Oval{{250, -1320}, {50, 25}}, Oval{{1760, 55}, {60, 26}}};

inline constexpr float RiverHalfWidth = 24;
inline constexpr std::array River = {
    Place{-130, 115},   Place{-235, 95},     Place{-335, 35},     Place{-470, 70},
    Place{-600, -40},   Place{-660, -260},   Place{-860, -390},   Place{-900, -650},
    Place{-1130, -800}, Place{-1220, -1080}, Place{-1500, -1300}, Place{-1900, -1800},
};

inline constexpr float RoadHalfWidth = 2.4f;
/// From the fishing village on the coast, past the spawn point and through the hamlet, to the farms in the east.
inline constexpr std::array Road = {
    Place{290, -1380}, Place{210, -1380}, Place{130, -1378}, Place{60, -1280}, Place{110, -1050}, Place{20, -820},
    Place{120, -600},  Place{70, -400},   Place{95, -250},   Place{40, -130},  Place{12, -62},    Place{16, -14},
    Place{40, 8},      Place{72, 14},     Place{112, 14},    Place{160, 13},   Place{230, 22},    Place{330, -10},
    Place{480, -70},   Place{700, -50},   Place{950, -150},  Place{1250, -20}, Place{1520, 95},   Place{1670, 120},
    Place{1750, 120},  Place{1830, 120},
};

}  // namespace quarne::bake::geography
