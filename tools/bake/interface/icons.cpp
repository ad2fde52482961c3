/*
 * Draws the item icons and the program's own as stacks of shapes on a square canvas. Each drawing
 * function paints from back to front, so the order of its calls decides what covers what. Pieces
 * joined with `|` before painting share one outline, while separate calls to `Solid` outline each
 * piece. A table pairs the functions with resource paths, and callers reach them through it.
 */
#include "bake/interface/icons.hpp"

namespace quarne::bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr vec2 Middle{64, 64};
constexpr vec3 Steel = HexColor(0xB4C0CC);
constexpr vec3 DarkSteel = HexColor(0x7C8896);
constexpr vec3 Gold = HexColor(0xE8B23A);
constexpr vec3 DarkGold = HexColor(0xB87F22);
constexpr vec3 Wood = HexColor(0xA06C3A);
constexpr vec3 Leather = HexColor(0x6B4028);
constexpr vec3 White{1};
constexpr vec3 Black{0};

/// Tools lie along the rising diagonal. Positive `across` is below it.
vec2 Slant(float along, float across) {
    // For example, the sword's tip at (76, 0) lands near (118, 10), in the top right corner.
    return Middle + Heading(-45) * along + Heading(45) * across;
}

// Corners come as (along, across) pairs and are converted in place, in the function's own copy.
Shape SlantedPolygon(std::vector<vec2> corners) {
    for (auto& corner : corners)
        corner = Slant(corner.x, corner.y);
    return Polygon(std::move(corners));
}

Shape Hoop(vec2 center, float radius, float thickness) {
    // The radius runs to the middle of the band: 36 with a thickness of 2.5 covers 34.75 to 37.25.
    return Circle(center, radius + thickness / 2) - Circle(center, radius - thickness / 2);
}

void DrawGrip(Icon& icon, float from, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        // Turns are 5.5 apart and 5.6 thick, so they touch, and the outline of each falls on the
        // one before and sets them apart.
        const float along = from + 5.5f * static_cast<float>(turn);
        icon.Solid(Line(Slant(along, -3), Slant(along + 1, 3), 2.8f), Leather, 3);
    }
}

void DrawSword(Icon& icon) {
    icon.Solid(SlantedPolygon({{-30, -8}, {56, -8}, {76, 0}, {56, 8}, {-30, 8}}), Steel, 3);
    // Darkening only the lower half leaves a ridge along the middle of the blade.
    icon.Mark(SlantedPolygon({{-30, 0}, {75, 0}, {56, 8}, {-30, 8}}), DarkSteel, 0.7f);
    DrawGrip(icon, -58, 5);
    // Halfway, the curve is at -25 / 4 - 37 / 2 - 25 / 4 = -31 along, which is where the gem goes.
    // There it also hides the blunt end of the blade at -30.
    icon.Solid(Curve(Slant(-25, -22), Slant(-37, 0), Slant(-25, 22), 4, 4), Gold);
    icon.Solid(Circle(Slant(-64, 0), 6.5f), Gold, 6);
    icon.Solid(Circle(Slant(-31, 0), 3.5f), HexColor(0xD03A3A));
}

void DrawAxe(Icon& icon) {
    icon.Solid(Line(Slant(-62, 7), Slant(54, 7), 5), Wood, 5);
    // The polygon keeps one side of the big circle. The two round cuts reach 19 and 41 along,
    // which leaves a neck about 22 wide that runs into the socket.
    const auto blade = (Circle(Slant(30, -2), 42) & SlantedPolygon({{-6, -50}, {66, -50}, {66, 2}, {-6, 2}})) -
                       Circle(Slant(-6, -4), 25) - Circle(Slant(66, -4), 25);
    icon.Solid(blade, DarkSteel);
    // Taking away the same circle moved 8 across leaves a bright crescent along the cutting edge,
    // 8 pixels thick at its widest.
    icon.Mark(blade - Circle(Slant(30, 6), 42), HexColor(0xE2EAF0));
    icon.Solid(SlantedPolygon({{21, 0}, {39, 0}, {40, 18}, {20, 18}}).Grown(1), DarkSteel);
    icon.Solid(Line(Slant(-62, 7), Slant(-42, 7), 6), Leather, 5);
}

void DrawPickaxe(Icon& icon) {
    icon.Solid(Line(Slant(-62, 0), Slant(50, 0), 5), Wood, 5);
    // Both arms start from the same point and are joined first, so no outline runs between them.
    icon.Solid(Curve(Slant(39, 0), Slant(39, -30), Slant(14, -56), 8, 1) |
                   Curve(Slant(39, 0), Slant(39, 30), Slant(14, 56), 8, 1),
               Steel, 6);
    icon.Solid(SlantedPolygon({{29, -7}, {47, -7}, {47, 7}, {29, 7}}).Grown(1), DarkSteel);
    DrawGrip(icon, -56, 4);
}

void DrawShield(Icon& icon) {
    // The circles overlap between x 18 and 110 and meet in a point near y 116. Their upper point
    // is cut off by the polygon below, which gives the shield its gabled top.
    const auto sides = Circle({30, 44}, 80) & Circle({98, 44}, 80);
    const auto shield = sides & Polygon({{0, 30}, {64, 9}, {128, 30}, {128, 128}, {0, 128}});
    // The negative margin leaves a steel rim about 9 pixels wide.
    const auto field = shield.Grown(-9);
    icon.Solid(shield, Steel, 5);
    icon.Solid(field, HexColor(0x2F63A8), 2);
    icon.Mark(field & (Line({64, 0}, {64, 128}, 7) | Line({0, 56}, {128, 56}, 7)), Gold);
    // Comes after the cross, so that its right half is darkened too.
    icon.Mark(field & Polygon({{64, 0}, {128, 0}, {128, 128}, {64, 128}}), Black, 0.18f);
    // A bevel as wide as the radius rounds it right up to the centre, like a dome.
    icon.Solid(Circle({64, 56}, 11), Steel, 11);
}

void DrawBread(Icon& icon) {
    icon.Solid(Ellipse(Middle, {57, 32}, -28), HexColor(0xC98638), 24);
    for (const float along : {-27.0f, -1.0f, 25.0f}) {
        const auto center = Middle + Heading(-28) * along + vec2(-3, -5);
        // Slightly larger and a pixel up and left, so that a dark rim shows around the pale cut
        // painted over it.
        icon.Mark(Ellipse(center - 1.0f, {18, 6}, 38), HexColor(0x8F5422));
        icon.Mark(Ellipse(center, {17, 5}, 38), HexColor(0xF5DCA4));
    }
}

void DrawApple(Icon& icon) {
    const auto leaf = Circle({80, 6}, 25) & Circle({92, 38}, 25);
    // Two ellipses leaning apart leave the dip at the top from which the stem rises.
    icon.Solid(Ellipse({52, 75}, {33, 41}, -14) | Ellipse({76, 75}, {33, 41}, 14), HexColor(0xCF3530), 22);
    icon.Solid(leaf, HexColor(0x5FA83C));
    icon.Solid(Curve({64, 44}, {65, 26}, {56, 14}, 2, 3), Leather, 3);
    icon.Gleam(Ellipse({39, 60}, {5, 12}, 22));
}

void DrawPotion(Icon& icon) {
    const auto flask = Circle({64, 81}, 38) | Line({64, 36}, {64, 60}, 12);
    // Radius 33 inside the flask's 38 leaves 5 pixels of glass. At the surface, y 68, this circle
    // reaches about 30 to either side, which the pale ellipse there matches.
    const auto liquid = Circle({64, 81}, 33) & Polygon({{0, 68}, {128, 68}, {128, 128}, {0, 128}});
    icon.Solid(Polygon({{54, 10}, {74, 10}, {72, 30}, {56, 30}}).Grown(1), Wood);
    icon.Solid(flask, HexColor(0x9CC4D6), 7);
    icon.Mark(liquid, HexColor(0xDC3050));
    icon.Mark(liquid - Circle({55, 72}, 36), Black, 0.25f);
    icon.Mark(Ellipse({64, 68}, {30, 5}), HexColor(0xF5788A));
    icon.Solid(Line({51, 29}, {77, 29}, 4), HexColor(0xB8D8E6));
    icon.Mark(Circle({72, 86}, 4) | Circle({60, 97}, 2.8f) | Circle({80, 97}, 2), White, 0.45f);
    icon.Gleam(Curve({38, 86}, {35, 62}, {52, 53}, 2, 3));
}

void DrawWood(Icon& icon) {
    constexpr vec2 Length{44, -30};
    // Each log is finished before the next begins, so the upper one, listed last, overlaps the two
    // below it.
    for (const auto& end : {vec2(26, 96), vec2(62, 98), vec2(43, 65)}) {
        icon.Solid(Line(end, end + Length, 17, 15), HexColor(0x7D5231), 13);
        for (const auto& start : {vec2(12, -16), vec2(21, -5)})
            icon.Mark(Line(end + start, end + start + Length * 0.55f, 0.9f), Black, 0.3f);
        // Smaller than the log's radius of 17, so that a ring of bark remains.
        icon.Solid(Circle(end, 15), HexColor(0xE0B878), 3);
        icon.Mark(Hoop(end, 9.5f, 1.5f) | Hoop(end, 4.5f, 1.5f), Wood);
    }
}

void DrawCrag(Icon& icon, vec3 color) {
    icon.Solid(Polygon({{12, 78}, {24, 42}, {56, 20}, {94, 30}, {116, 66}, {106, 98}, {68, 110}, {28, 102}}), color, 3);
    // The three facets share corners, so no gaps open between them. The strip on the left gets no
    // mark and keeps the plain colour.
    icon.Mark(Polygon({{24, 42}, {56, 20}, {94, 30}, {80, 58}, {44, 64}}), White, 0.22f);
    icon.Mark(Polygon({{94, 30}, {116, 66}, {106, 98}, {68, 110}, {80, 58}}), Black, 0.27f);
    icon.Mark(Polygon({{44, 64}, {80, 58}, {68, 110}, {28, 102}}), Black, 0.1f);
}

void DrawStone(Icon& icon) {
    DrawCrag(icon, HexColor(0x96989C));
    icon.Solid(Polygon({{84, 104}, {92, 90}, {110, 88}, {119, 103}, {108, 114}, {92, 114}}), HexColor(0x86888C), 6);
}

void DrawOre(Icon& icon) {
    DrawCrag(icon, HexColor(0x5C5A66));
    for (const auto& nugget :
         {vec3(58, 42, 13), vec3(34, 76, 10), vec3(92, 72, 12), vec3(62, 88, 9), vec3(84, 42, 5)}) {
        std::vector<vec2> corners;
        // X and Y are the centre of a nugget and Z is its radius. Adding X to the uneven angles
        // turns each nugget differently, so they do not look stamped.
        for (const float degrees : {0.0f, 65.0f, 150.0f, 215.0f, 290.0f})
            corners.push_back(vec2(nugget) + Heading(degrees + nugget.x) * nugget.z);
        icon.Solid(Polygon(corners), HexColor(0xE8893C), nugget.z * 1.5f);
    }
}

void DrawCoin(Icon& icon) {
    const vec2 center{62, 62};
    // The lower disc shows past the upper one as the thickness of the coin.
    icon.Solid(Circle(center + vec2(5, 4), 47), DarkGold);
    icon.Solid(Circle(center, 47), Gold, 6);
    icon.Mark(Hoop(center + 1.0f, 36, 2.5f), White, 0.4f);
    icon.Mark(Hoop(center, 36, 2.5f), DarkGold);
    const auto crown = Polygon({{44, 77}, {39, 48}, {53, 60}, {62, 40}, {71, 60}, {85, 48}, {80, 77}}).Grown(1.5f);
    icon.Mark(crown.Moved({1.5f, 1.5f}), White, 0.5f);
    icon.Mark(crown, DarkGold);
}

void DrawRope(Icon& icon) {
    const auto twist = [&](vec2 at, float degrees) {
        icon.Solid(Ellipse(at, {8.5f, 4}, degrees + 42), HexColor(0xCFA866));
    };
    for (int step = 0; step < 7; ++step) {
        const auto along = static_cast<float>(step);
        twist(vec2(58, 102) + Heading(14) * 8.5f * along, 14);
    }
    for (const float radius : {18.0f, 30.0f, 42.0f}) {
        // Gives 13, 22 and 31 strands, which puts them about 8.5 pixels apart on each ring, as on
        // the loose end.
        const int count = static_cast<int>(radius * 0.75f);
        for (int step = 0; step < count; ++step) {
            // Rings start at the bottom, where the loose end leaves the coil. Adding 90 again
            // below turns each strand along the ring.
            const float degrees = 90 + 360.0f * static_cast<float>(step) / static_cast<float>(count);
            twist(vec2(62, 58) + Heading(degrees) * radius, degrees + 90);
        }
    }
    icon.Solid(Line({16, 58}, {46, 58}, 4), Leather);
}

/// Mountains inside the letter Q.
void DrawProgramIcon(Icon& icon) {
    // The layers that would stick out are cut to this circle. The golden ring covers 43.5 to 56.5
    // from the same centre, and so hides the cut edge at 50.
    const auto view = Circle({62, 62}, 50);
    icon.Mark(view, HexColor(0x7CC4F0));
    icon.Mark(Circle({82, 44}, 11), HexColor(0xFFE9A8));
    icon.Mark(view & Polygon({{10, 92}, {50, 36}, {70, 66}, {82, 56}, {116, 96}}), HexColor(0x3E608C));
    icon.Mark(Polygon({{50, 36}, {62, 54}, {55, 51}, {49, 58}, {45, 51}, {37, 54}}), White);
    icon.Mark(view & Ellipse({52, 112}, {66, 30}), HexColor(0x4C9448));
    icon.Solid(Hoop({62, 62}, 50, 13) | Curve({68, 88}, {88, 122}, {119, 114}, 7, 4), Gold, 6);
}

constexpr IconDesign Designs[] = {
    {"Icons/item/sword", DrawSword},    {"Icons/item/axe", DrawAxe},     {"Icons/item/pickaxe", DrawPickaxe},
    {"Icons/item/shield", DrawShield},  {"Icons/item/bread", DrawBread}, {"Icons/item/apple", DrawApple},
    {"Icons/item/potion", DrawPotion},  {"Icons/item/wood", DrawWood},   {"Icons/item/stone", DrawStone},
    {"Icons/item/ore", DrawOre},        {"Icons/item/coin", DrawCoin},   {"Icons/item/rope", DrawRope},
    {"Icons/program", DrawProgramIcon},
};

}  // namespace

std::span<const IconDesign> IconDesigns() {
    // The table is static, so the span stays valid for as long as the program runs.
    return Designs;
}

}  // namespace quarne::bake
