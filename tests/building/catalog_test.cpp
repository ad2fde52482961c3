/*
 * Checks the list of buildable objects in the states it can be found in: missing, empty, damaged
 * and complete. Missing gives a built-in set of cubes, empty stays empty, and damaged turns
 * building off while the game runs on. The first three use a temporary asset folder, and a new
 * engine is made for each state. The last goes through the real catalogue and compares each model
 * with the size recorded for its ghost.
 */
#include "base/enum_names.hpp"
#include "base/files.hpp"
#include "building/build_runtime_system.hpp"
#include "building/catalog/build_object_catalog.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <gmock/gmock.h>

#include <set>
#include <tuple>
#include <vector>

namespace quarne::building {
namespace {

TEST(BuildObjectCatalog, FallsBackToCubesOnlyWhenThereIsNoCatalogue) {
    const tests::TemporaryFolder assets;
    tests::TestEngine without({.AssetFolder = assets.Path()});
    const auto fallback = BuildObjectCatalog::LoadOrCreateRuntime(without);
    std::vector<std::tuple<std::string, float, bool>> rules;
    // The model key, the grid size and whether a line may be built are compared in order, so
    // reordering the built-in set fails the test too.
    for (const auto& definition : fallback->Objects)
        rules.emplace_back(definition.ModelKey, definition.GridSize, definition.AllowLinePlacement);
    EXPECT_EQ(rules, (decltype(rules){{"structure.foundation.wood", 0.5f, false},
                                      {"structure.wall.wood", 0.5f, true},
                                      {"structure.doorframe.wood", 0.25f, false},
                                      {"utility.storage.basic", 0.25f, false},
                                      {"decoration.lamp.basic", 0.25f, true},
                                      {"nature.rock.basic", 0.25f, false}}));

    // A valid catalogue without objects is a choice to be kept, not a reason to fall back to the
    // cubes.
    base::WriteAtomically(assets.Path() / "Quarne/Building/BuildObjectCatalog.catalog.json", R"({"objects": []})");
    tests::TestEngine withEmpty({.AssetFolder = assets.Path()});
    EXPECT_TRUE(BuildObjectCatalog::LoadOrCreateRuntime(withEmpty)->Objects.empty());
}

TEST(BuildObjectCatalog, ADamagedCatalogueIsReportedOnceAndLeavesTheGameRunningWithoutBuilding) {
    const tests::TemporaryFolder assets;
    // The list is cut off before its end, so the file exists but cannot be parsed.
    base::WriteAtomically(assets.Path() / "Quarne/Building/BuildObjectCatalog.catalog.json", R"({"objects": [)");
    tests::TestEngine game({.AssetFolder = assets.Path()});
    const tests::LogCapture log;
    auto* system = BuildRuntimeSystem::EnsureCreated(game, nullptr);
    ASSERT_TRUE(system);
    // Further frames must not report the damage again.
    game.StepFrames(2);
    EXPECT_EQ(log.Count("BuildObjectCatalog.catalog.json' is damaged"), 1);
    EXPECT_FALSE(ui::UiScreenRouter::Instance(game).IsRegistered(ui::UiLayerIds::PlayerBuilding));
}

TEST(BuildObjectCatalog, EveryCategoryHasSolidModelsOfTheSizeThatTheirGhostsShow) {
    tests::TestEngine game;
    const auto catalog = BuildObjectCatalog::LoadOrCreateRuntime(game);
    std::set<BuildObjectCategory> categories;
    for (const auto& definition : catalog->Objects) {
        SCOPED_TRACE(definition.ModelKey);
        categories.insert(definition.Category);
        ASSERT_TRUE(definition.Template);
        const auto& model = definition.Template->Instantiate(game);
        // The template's own scale must match the recorded bounds, or the ghost would promise
        // another size than the one built.
        EXPECT_LT(glm::distance(model.LocalScale(), definition.PreviewBounds), 1e-4);
        // This compares the model's top with its height, so the model must also stand on its
        // origin and not be centred on it.
        EXPECT_NEAR(model.GetInChildren<engine::Renderer>()->WorldBounds().Max.y, definition.PreviewBounds.y, 0.1);
        EXPECT_TRUE(model.GetInChildren<engine::Collider>());
    }
    // The set iterates in ascending order and the match is ordered. A category without an object
    // in the catalogue fails here.
    EXPECT_THAT(categories, testing::ElementsAreArray(base::EnumValues<BuildObjectCategory>()));
}

}  // namespace
}  // namespace quarne::building
