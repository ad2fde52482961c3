/*
 * Bakes the interface's pictures into PNG files under the share folder's assets. The icons come
 * from a list of designs that draw themselves, and the two backgrounds from the landscape painter,
 * fed with the settings below. RunRecipe gets the baking function from main.
 */
#include "bake/common/recipe.hpp"
#include "bake/interface/icons.hpp"
#include "bake/interface/landscape.hpp"

namespace quarne::bake {
namespace {

// The screens darken their backgrounds a great deal, so both are bright and strong in contrast.
constexpr Landscape Sunrise{
    .Seed = 130,
    .Sun{0.76f, 0.24f},
    .Shoreline = 0.68f,
    .Zenith = HexColor(0x84BCF0),
    .Horizon = HexColor(0xFFEBD2),
    .Distance = HexColor(0x7888B8),
    .Foreground = HexColor(0x0C2028),
};
constexpr Landscape Morning{
    .Seed = 200,
    .Sun{0.24f, 0.13f},
    .Shoreline = 0.6f,
    .Zenith = HexColor(0x58A4E8),
    .Horizon = HexColor(0xE4F2F4),
    .Distance = HexColor(0x6890BC),
    .Foreground = HexColor(0x0E2A20),
};

void BakeInterface(const base::Path& share) {
    // Generic, since an Icon and a Picture both go through it and need just EncodePng in common.
    const auto write = [&](std::string_view path, const auto& picture) {
        base::WriteAtomically(share / base::Format("assets/{0}.png", path), picture.EncodePng());
    };
    for (const auto& design : IconDesigns()) {
        // Made anew in the loop, so that no design draws over the one before.
        Icon icon;
        design.Draw(icon);
        write(design.Path, icon);
    }
    write("Quarne/UI/Login/login-background", PaintLandscape(Sunrise));
    write("Quarne/UI/Loading/loading-background", PaintLandscape(Morning));
}

}  // namespace
}  // namespace quarne::bake

int main(int argumentCount, char** arguments) {
    return quarne::bake::RunRecipe(argumentCount, arguments, quarne::bake::BakeInterface);
}
