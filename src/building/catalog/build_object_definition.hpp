#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/math.hpp"

#include <string>
#include <vector>

namespace quarne::engine {
class ObjectTemplate;
struct Sprite;
}  // namespace quarne::engine

namespace quarne::building {

enum class BuildObjectCategory { Foundations, Walls, Doors, Furniture, Utility, Decoration, Nature, Admin };

/// One thing that can be built, and the rules for placing it. Lengths are in metres.
struct BuildObjectDefinition {
    std::string ModelKey = "object.test";
    int ModelVersion = 1;
    std::string DisplayName = "Новый объект";
    std::string Description;
    BuildObjectCategory Category = BuildObjectCategory::Foundations;
    engine::Asset<engine::Sprite> Icon;
    /// Without one, a cube stands in. A preview scales the root to `PreviewBounds`, so give the root that scale.
    engine::Asset<engine::ObjectTemplate> Template;
    engine::Vec3 PreviewBounds{1};
    /// Added to the point that the player aims at.
    engine::Vec3 PivotOffset{0};
    float MinScale = 0.5f;
    float MaxScale = 3;
    /// 0 never snaps.
    float GridSize = 0.5f;
    /// In degrees.
    float MaxSlope = 35;
    float MaxPlacementDistance = 12;
    bool AlignToSurface = false;
    /// Only advice: an administrator can place anything in a line.
    bool AllowLinePlacement = true;
    bool AdminOnly = false;
    std::vector<std::string> Tags;

    static void Describe(auto& self, auto& json) {
        json.Field(self.ModelKey, "modelKey");
        json.Field(self.ModelVersion, "modelVersion");
        json.Field(self.DisplayName, "displayName");
        json.Field(self.Description, "description");
        json.Field(self.Category, "category");
        json.Field(self.Icon, "icon");
        json.Field(self.Template, "template");
        json.Field(self.PreviewBounds, "previewBounds");
        json.Field(self.PivotOffset, "pivotOffset");
        json.Field(self.MinScale, "minScale");
        json.Field(self.MaxScale, "maxScale");
        json.Field(self.GridSize, "gridSize");
        json.Field(self.MaxSlope, "maxSlope");
        json.Field(self.MaxPlacementDistance, "maxPlacementDistance");
        json.Field(self.AlignToSurface, "alignToSurface");
        json.Field(self.AllowLinePlacement, "allowLinePlacement");
        json.Field(self.AdminOnly, "adminOnly");
        json.Field(self.Tags, "tags");
    }
};

}  // namespace quarne::building
