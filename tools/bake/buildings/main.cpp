/*
 * Writes a model and a scene template for each building piece in the table. RunRecipe gets the
 * command line and the function that bakes; that function calls each builder once and uses the
 * same piece for both files. A row's name becomes both file names and the mesh path inside the
 * template, so renaming one changes what other data must refer to.
 */
#include "bake/buildings/furnishings.hpp"
#include "bake/buildings/structures.hpp"
#include "bake/common/glb_writer.hpp"
#include "bake/common/recipe.hpp"
#include "base/files.hpp"
#include "base/format.hpp"

#include <string>
#include <string_view>

namespace quarne::bake {
namespace {

struct NamedPiece {
    std::string_view Name;
    Piece (*Build)();
};

constexpr NamedPiece Pieces[] = {
    {"foundation", BuildFoundation}, {"wall", BuildWall},         {"doorway", BuildDoorway}, {"fence", BuildFence},
    {"table", BuildTable},           {"chest", BuildChest},       {"lamp", BuildLamp},       {"stone", BuildStone},
    {"spruce", BuildSpruce},         {"waystone", BuildWaystone},
};

/// The root has the scale of the bounds, which a preview gives it anyway. The child undoes that, and so is in metres.
constexpr std::string_view TemplatePattern = R"({{
  "name": "{0}",
  "scale": {1},
  "children": [
    {{ "name": "Model", "scale": {2}, "components": [
      {{ "type": "MeshRenderer", "mesh": "Quarne/Building/Models/{0}" }}{3} ] }}
  ]
}}
)";
// Starts with a comma because it continues the component list behind the MeshRenderer.
constexpr std::string_view ColliderPattern = R"(,
      {{ "type": "BoxCollider", "center": {0}, "size": {1} }})";

std::string JsonOf(glm::vec3 vector) {
    return base::Format("[{0}, {1}, {2}]", vector.x, vector.y, vector.z);
}

std::string TemplateOf(std::string_view name, const Piece& piece) {
    // A piece stands on its origin, so the middle of its bounds is at half their height.
    const std::vector<Block> whole{{{0, piece.Bounds.y / 2, 0}, piece.Bounds}};
    std::string colliders;
    for (const auto& solid : piece.Solids.empty() ? whole : piece.Solids)
        colliders += base::Format(ColliderPattern, JsonOf(solid.Center), JsonOf(solid.Size));
    // Bounds of (1.6, 3.4, 1.6) give the child a scale of about (0.625, 0.294, 0.625). No side of
    // the bounds may be zero, as it is divided by here.
    return base::Format(TemplatePattern, name, JsonOf(piece.Bounds), JsonOf(1.0f / piece.Bounds), colliders);
}

void BakeBuildings(const base::Path& share) {
    const auto folder = share / "assets/Quarne/Building";
    for (const auto& [name, build] : Pieces) {
        const auto piece = build();
        WriteGlb(folder / base::Format("Models/{0}.glb", name), piece.Mesh);
        base::WriteAtomically(folder / base::Format("{0}.template.json", name), TemplateOf(name, piece));
    }
}

}  // namespace
}  // namespace quarne::bake

int main(int argumentCount, char** arguments) {
    return quarne::bake::RunRecipe(argumentCount, arguments, quarne::bake::BakeBuildings);
}
