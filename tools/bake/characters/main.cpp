#include "bake/characters/cart.hpp"
#include "bake/characters/human.hpp"
#include "bake/characters/wolf.hpp"
#include "bake/common/recipe.hpp"

namespace quarne::bake {

namespace {

/// The animator controllers beside these models name their clips and the speeds that they show.
void BakeCharacters(const base::Path& share) {
    const auto folder = share / "assets/Quarne/Characters";
    WriteGlb(folder / "Human.glb", Model{.Parts = {{"Near", human::NearMesh()}, {"Far", human::FarMesh()}},
                                         .Joints = human::Joints(),
                                         .Clips = human::Clips()});
    WriteGlb(folder / "Wolf.glb", MakeWolf());
    WriteGlb(folder / "Cart.glb", MakeCart());
}

}  // namespace

}  // namespace quarne::bake

int main(int argumentCount, char** arguments) {
    return quarne::bake::RunRecipe(argumentCount, arguments, quarne::bake::BakeCharacters);
}
