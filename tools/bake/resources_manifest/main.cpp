#include "bake/common/recipe.hpp"
#include "native/content/content_manifest.hpp"

/// Lists the bundles that earlier recipes wrote.
int main(int argc, char** argv) {
    return quarne::bake::RunRecipe(argc, argv, [](const quarne::base::Path& share) {
        quarne::native::PublishChannel(share / "served/updates/zelto/resources", "resources");
    });
}
