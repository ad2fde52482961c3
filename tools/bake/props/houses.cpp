/*
 * Builds the meshes of two kinds of house, each from a plan of measures and colours. A plinth,
 * four walls, a roof and a chimney are added in turn to one MeshBuilder, whose Color and Transform
 * are shared state: they hold for whatever is added next. The walls and the roof move the
 * Transform and set it back to the identity when done, so that the next part starts from the
 * middle of the house again.
 */
#include "bake/props/houses.hpp"

#include <glm/ext/matrix_transform.hpp>

namespace quarne::bake {
namespace {

using glm::vec2;
using glm::vec3;

// How far the plinth and the doorstep reach below the ground, which lies at Y = 0.
constexpr float PlinthDepth = 2.5f;
constexpr float FloorHeight = 0.45f;
constexpr float Overhang = 0.55f;
constexpr float BeamWidth = 0.2f;
constexpr float WindowHeight = 2;
/// Flat parts of a wall lie in layers this far apart, so that they do not flicker.
constexpr float LayerGap = 0.025f;

constexpr vec3 Masonry = HexColor(0x86817A);
constexpr vec3 Timber = HexColor(0x54392A);
constexpr vec3 Planks = HexColor(0x85582F);
constexpr vec3 Glass = HexColor(0x3E5A70);
constexpr vec3 WindowFrame = HexColor(0xEFE9DA);
constexpr vec3 Iron = HexColor(0x2C2926);

// Heights count from the ground, not from the floor. The roof reaches past Length and Width by the
// overhang.
struct HousePlan {
    /// Along the ridge, and across it.
    float Length;
    float Width;
    float EavesHeight;
    float RidgeHeight;
    vec3 Walls;
    vec3 Shutters;
    Shades Roof;
    float RoofThickness;
    /// Timber framing, or else a wall of logs.
    bool HalfTimbered;
};

/// Draws on one wall: X runs along it from its middle, and Y up from the ground.
class WallPainter {
public:
    // Even turns give the long walls and odd ones the gables. The wall is first pushed out by half
    // the house's depth and then turned, so for a house 8 long and 6 wide, turn 0 stands at Z = 3
    // with a half of 4, and turn 1 at X = 4 with a half of 3.
    WallPainter(MeshBuilder& target, const HousePlan& housePlan, int quarterTurns)
        : mesh(target), plan(housePlan), isGable(quarterTurns % 2 == 1),
          half((isGable ? plan.Width : plan.Length) / 2) {
        const auto turned = glm::rotate(glm::mat4(1), glm::radians(90.0f * quarterTurns), vec3(0, 1, 0));
        mesh.Transform = glm::translate(turned, vec3(0, 0, (isGable ? plan.Length : plan.Width) / 2));
    }
    // A copy would reset the shared Transform when it dies, while the first painter may still be
    // at work.
    WallPainter(const WallPainter&) = delete;
    WallPainter& operator=(const WallPainter&) = delete;
    ~WallPainter() { mesh.Transform = glm::mat4(1); }

    void Paint(Detail detail, bool hasDoor) {
        Panel(plan.Walls, 0, {-half, FloorHeight}, {half, plan.EavesHeight});
        // Takes the colour that the panel before it has set.
        if (isGable)
            mesh.AddPolygon({{-half, plan.EavesHeight, 0}, {half, plan.EavesHeight, 0}, {0, plan.RidgeHeight, 0}});
        if (detail == Detail::Far)
            return;

        plan.HalfTimbered ? Framing() : Logs();
        if (isGable) {
            Window({0, WindowHeight}, 1);
            Window({0, plan.EavesHeight + 0.85f}, 0.62f);
            return;
        }
        // Halfway between 1 and the wall's end, which leaves the middle free for the door: with a
        // half of 4 the windows sit at 2.5 on either side.
        for (const float side : {-1.0f, 1.0f})
            Window({side * (half + 1) / 2, WindowHeight}, 1);
        if (hasDoor)
            Door();
    }

private:
    // A higher layer lies further out and covers the lower ones. The corners run counterclockwise
    // as seen from outside.
    void Panel(vec3 color, int layer, vec2 low, vec2 high) {
        const float z = static_cast<float>(layer) * LayerGap;
        mesh.Color = color;
        mesh.AddPolygon({{low, z}, {high.x, low.y, z}, {high, z}, {low.x, high.y, z}});
    }

    // The ends must differ, as a beam without length has no direction to normalize.
    void Beam(vec2 from, vec2 to) {
        const auto along = glm::normalize(to - from) * (BeamWidth / 2);
        const vec2 left(-along.y, along.x);
        mesh.Color = Timber;
        mesh.AddPolygon(
            {{from - left, LayerGap}, {to - left, LayerGap}, {to + left, LayerGap}, {from + left, LayerGap}});
    }

    void Framing() {
        const float bottom = FloorHeight + BeamWidth / 2;
        const float top = plan.EavesHeight - BeamWidth;
        // Puts the post's outer edge one layer beyond the wall's end, level with the beams on the
        // neighbouring wall, so that the corner closes. With a half of 4 the edge lies at 4.025.
        const float corner = half + LayerGap - BeamWidth / 2;
        const float post = 1.15f;
        for (const float height : {bottom, top})
            Beam({-half, height}, {half, height});
        for (const float side : {-1.0f, 1.0f}) {
            Beam({side * corner, FloorHeight}, {side * corner, plan.EavesHeight});
            Beam({side * post, bottom}, {side * post, top});
            if (isGable) {
                Beam({side * corner, bottom}, {side * post, top});
                // Carries the post on up to the gable's slope. In the house it ends at 6.5 - 3 *
                // 1.15 / 3 = 5.35.
                Beam({side * post, top}, {side * post, glm::mix(plan.RidgeHeight, top, post / half)});
            } else {
                // A rail under the window: its upper edge is at 1.35, and the window frame starts
                // at 1.42.
                Beam({side * post, 1.25f}, {side * corner, 1.25f});
            }
        }
    }

    void Logs() {
        // The wall itself stays flat. A dark strip along the top of each course stands for the gap
        // between two logs.
        constexpr int Courses = 7;
        const float course = (plan.EavesHeight - FloorHeight) / Courses;
        for (int index = 1; index <= Courses; ++index) {
            const float height = FloorHeight + course * static_cast<float>(index);
            Panel(plan.Walls * 0.68f, 1, {-half, height - 0.07f}, {half, height});
        }
        mesh.Color = Timber;
        // Stands at the right end alone. The four walls are quarter turns of one another, so each
        // corner of the house gets one post.
        mesh.AddTube({.Rings = {{{half, FloorHeight, 0}, vec2(0.2f)}, {{half, plan.EavesHeight, 0}, vec2(0.2f)}},
                      .Sides = 5,
                      .Capped = false});
    }

    void Window(vec2 center, float scale) {
        // The reach is half the panel's size, before scaling.
        const auto panel = [&](vec3 color, int layer, vec2 reach) {
            Panel(color, layer, center - reach * scale, center + reach * scale);
        };
        // One wide panel behind the frame, of which just the two sides show as shutters. Layers
        // start at 2 here, because beams and log strips take up layer 1.
        panel(plan.Shutters, 2, {0.88f, 0.52f});
        panel(WindowFrame, 3, {0.48f, 0.58f});
        panel(Glass, 4, {0.39f, 0.49f});
        panel(WindowFrame, 5, {0.03f, 0.49f});
        panel(WindowFrame, 5, {0.39f, 0.03f});
    }

    void Door() {
        const float top = FloorHeight + 2.1f;
        Panel(Timber, 2, {-0.7f, FloorHeight}, {0.7f, top + 0.15f});
        // The planks are 0.35 wide but start 0.375 apart, so the timber behind shows through as
        // thin slits.
        for (const float left : {-0.55f, -0.175f, 0.2f})
            Panel(Planks, 3, {left, FloorHeight}, {left + 0.35f, top});
        for (const float height : {FloorHeight + 0.4f, top - 0.45f})
            Panel(Iron, 4, {-0.55f, height}, {0.2f, height + 0.07f});
        Panel(Iron, 4, {0.33f, FloorHeight + 0.95f}, {0.42f, FloorHeight + 1.15f});
        mesh.Color = Masonry * 1.12f;
        // The doorstep, half as high as the floor. It goes as deep as the plinth, so it does not
        // hang in the air on a slope either.
        mesh.AddBox({0, (FloorHeight / 2 - PlinthDepth) / 2, 0.45f}, {1.9f, FloorHeight / 2 + PlinthDepth, 0.9f});
    }

    MeshBuilder& mesh;
    // Held by reference, so the plan must outlive the painter.
    const HousePlan& plan;
    bool isGable;
    // Worked out from isGable and the plan, so it has to stay declared after them.
    float half;
};

/// Each slope is a stack of courses, every one resting on the one below.
void AddRoof(MeshBuilder& mesh, const HousePlan& plan, Detail detail) {
    const int courses = detail == Detail::Near ? 5 : 1;
    const float end = plan.Length / 2 + Overhang;
    const vec3 ridge(end, plan.RidgeHeight, 0);
    const auto slope = vec3(end, plan.EavesHeight, plan.Width / 2) - ridge;
    // Lengthens the slope past the wall without changing its pitch. In the house the slope is 2.8
    // down and 3 out; with the overhang it is 3.31 down and 3.55 out, shared among the courses.
    const auto fall = slope * (1 + Overhang / slope.z) / static_cast<float>(courses);
    const vec3 lift(0, plan.RoofThickness, 0);

    Dice dice(1);
    for (const float side : {1.0f, -1.0f}) {
        // The second slope is the first one mirrored across the ridge.
        mesh.Transform = glm::scale(glm::mat4(1), vec3(1, 1, side));
        for (int course = 0; course < courses; ++course) {
            const auto upper = ridge + fall * static_cast<float>(course);
            const auto lower = upper + fall;
            // Runs from 0.9 at the ridge to 0.1 at the eaves with five courses, and is 0.5 with
            // one.
            mesh.Color = plan.Roof.At(1 - (static_cast<float>(course) + 0.5f) / static_cast<float>(courses), dice);
            // A course is thicker at its lower end. The next one starts there at 0.6 of the
            // thickness, which leaves a step of 0.4 between them.
            mesh.AddPrism({upper, upper + lift * 0.6f, lower + lift, lower}, 2 * end);
        }
    }
    mesh.Transform = glm::mat4(1);
    if (detail == Detail::Near) {
        mesh.Color = HexColor(plan.Roof.Below) * 0.85f;
        mesh.AddBox({0, plan.RidgeHeight + 0.55f * plan.RoofThickness, 0}, {2 * end + 0.1f, 0.2f, 0.36f});
    }
}

void AddChimney(MeshBuilder& mesh, const HousePlan& plan, Detail detail) {
    const vec3 top(plan.Length * 0.27f, plan.RidgeHeight + 0.8f, -0.9f);
    mesh.Color = Masonry;
    // Hangs down 2.2 from the top, to 1.4 under the ridge. That is deep enough to end below the
    // slope in both plans, so no gap shows.
    mesh.AddBox(top - vec3(0, 1.1f, 0), {0.75f, 2.2f, 0.75f});
    if (detail == Detail::Near) {
        mesh.Color = Masonry * 0.75f;
        mesh.AddBox(top, {0.95f, 0.18f, 0.95f});
    }
}

MeshBuilder Build(const HousePlan& plan, Detail detail) {
    MeshBuilder mesh;
    mesh.Color = Masonry;
    mesh.AddBox({0, (FloorHeight - PlinthDepth) / 2, 0},
                {plan.Length + 0.3f, FloorHeight + PlinthDepth, plan.Width + 0.3f});
    // Wall 0 is the one that looks along +Z, and has the door.
    for (int wall = 0; wall < 4; ++wall)
        WallPainter(mesh, plan, wall).Paint(detail, /*hasDoor=*/wall == 0);
    AddRoof(mesh, plan, detail);
    AddChimney(mesh, plan, detail);
    return mesh;
}

}  // namespace

MeshBuilder BuildHouse(Detail detail) {
    return Build({.Length = 8,
                  .Width = 6,
                  .EavesHeight = 3.7f,
                  .RidgeHeight = 6.5f,
                  .Walls = HexColor(0xF7E6C4),
                  .Shutters = HexColor(0x4A7259),
                  .Roof{0x96432F, 0xB85F3F},
                  .RoofThickness = 0.26f,
                  .HalfTimbered = true},
                 detail);
}

MeshBuilder BuildCottage(Detail detail) {
    return Build({.Length = 7,
                  .Width = 5.2f,
                  .EavesHeight = 3.3f,
                  .RidgeHeight = 5.9f,
                  .Walls = HexColor(0xB08552),
                  .Shutters = HexColor(0x4C7396),
                  .Roof{0x9E8244, 0xC9AB60},
                  .RoofThickness = 0.45f,
                  .HalfTimbered = false},
                 detail);
}

}  // namespace quarne::bake
