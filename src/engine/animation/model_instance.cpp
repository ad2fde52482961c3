/*
 * Adds a skinned or a plain renderer for each part, depending on its mesh, and pairs the leading
 * parts with the transition heights.
 */
#include "engine/animation/model_instance.hpp"

#include "engine/render/lod_group.hpp"
#include "engine/scene/scene_object.hpp"

namespace quarne::engine {

void ModelInstance::OnCreate() {
    if (!model)
        return;
    std::vector<LodLevel> builtLevels;
    for (const auto& mesh : model->Parts) {
        auto& renderer = mesh->IsSkinned() ? static_cast<Renderer&>(Object().Add<SkinnedRenderer>(mesh, material))
                                           : Object().Add<MeshRenderer>(mesh, material);
        // The count of levels built so far picks the next height. With three parts and two
        // heights, the third part gets a renderer but no level; surplus heights go unused.
        if (builtLevels.size() < levels.size())
            builtLevels.push_back({levels[builtLevels.size()], {renderer}});
    }
    if (!builtLevels.empty())
        Object().GetOrAdd<LodGroup>().SetLevels(std::move(builtLevels));
}

}  // namespace quarne::engine
