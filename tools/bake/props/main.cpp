/*
 * Bakes the props of the world. For each entry of a table it builds the near and the far mesh,
 * writes both as GLB files, and writes a template that refers to them by name and says at which
 * heights on the screen to change level. One material, written first, serves all the props and
 * carries the distance at which they vanish.
 */
#include "bake/common/glb_writer.hpp"
#include "bake/common/recipe.hpp"
#include "bake/common/scenery_range.hpp"
#include "bake/props/houses.hpp"
#include "bake/props/nature.hpp"

namespace quarne::bake {
namespace {

struct Prop {
    std::string_view Name;
    // Called twice, once for each level of detail.
    MeshBuilder (*Build)(Detail);
    /// The shares of the screen's height below which it turns to its far level, and then vanishes.
    float FarBelow;
    float HiddenBelow;
};

constexpr Prop Props[] = {
    {"pine", BuildPine, 0.1f, 0.004f},    {"oak", BuildOak, 0.1f, 0.004f},
    {"birch", BuildBirch, 0.1f, 0.004f},  {"bush", BuildBush, 0.05f, 0.008f},
    {"rock", BuildRock, 0.04f, 0.008f},   {"boulder", BuildBoulder, 0.05f, 0.005f},
    {"house", BuildHouse, 0.05f, 0.003f}, {"cottage", BuildCottage, 0.05f, 0.003f},
};

/// The camera may be this many metres nearer to a prop than the player is.
constexpr float CameraReach = 10;
// Here and in the template, doubled braces come out as single ones, and numbered ones are filled
// in.
constexpr std::string_view MaterialPattern = R"({{ "floats": {{ "vanishDistance": {0} }} }}
)";

constexpr std::string_view TemplatePattern = R"({{
  "name": "{0}",
  "components": [
    {{ "type": "MeshRenderer", "mesh": "Quarne/World/Models/{0}", "material": "Quarne/World/scenery" }},
    {{ "type": "LodGroup", "levels": [
      {{ "transitionHeight": {1}, "renderers": [""] }},
      {{ "transitionHeight": {2}, "renderers": ["Far"] }} ] }}
  ],
  "children": [
    {{ "name": "Far", "components": [
      {{ "type": "MeshRenderer", "mesh": "Quarne/World/Models/{0}-far", "material": "Quarne/World/scenery" }} ] }}
  ]
}}
)";

void BakeProps(const base::Path& share) {
    const auto folder = share / "assets/Quarne/World";
    // A prop at the end of the player's range may be CameraReach nearer to the camera, so it has
    // to be gone by that shorter distance.
    base::WriteAtomically(folder / "scenery.material.json", base::Format(MaterialPattern, SceneryRange - CameraReach));
    for (const auto& prop : Props) {
        // These file names must agree with the mesh paths in the template.
        WriteGlb(folder / base::Format("Models/{0}.glb", prop.Name), prop.Build(Detail::Near));
        WriteGlb(folder / base::Format("Models/{0}-far.glb", prop.Name), prop.Build(Detail::Far));
        base::WriteAtomically(folder / base::Format("{0}.template.json", prop.Name),
                              base::Format(TemplatePattern, prop.Name, prop.FarBelow, prop.HiddenBelow));
    }
}

}  // namespace
}  // namespace quarne::bake

int main(int argumentCount, char** arguments) {
    return quarne::bake::RunRecipe(argumentCount, arguments, quarne::bake::BakeProps);
}
