#pragma once

#include "engine/animation/model.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

/// When it is created, gives its object one renderer for each part of a model.
class ModelInstance final : public Component {
public:
    /// With transition heights the parts are levels of detail, finest first, and the object gets a `LodGroup`.
    explicit ModelInstance(Asset<Model> source = {}, std::vector<float> transitionHeights = {})
        : model(std::move(source)), levels(std::move(transitionHeights)) {}

    static void Describe(auto& self, auto& json) {
        json.Field(self.model, "model");
        json.Field(self.material, "material");
        json.Field(self.levels, "levels");
    }

private:
    void OnCreate() override;

    Asset<Model> model;
    Asset<Material> material;
    std::vector<float> levels;
};

}  // namespace quarne::engine
