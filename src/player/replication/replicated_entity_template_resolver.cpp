/*
 * Maps each kind of replicated entity to its content key, its resource path and a plain shape, all
 * in one table. Resolve passes the key and path to the content resolver, while CreateFallback
 * builds the shape. They treat a kind without a row differently: the first returns nothing, the
 * second borrows the look of the first row.
 */
#include "player/replication/replicated_entity_template_resolver.hpp"

#include "base/format.hpp"
#include "content/assets/content_asset_resolver.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/solid_primitive.hpp"

#include <algorithm>

namespace quarne::player::ReplicatedEntityTemplateResolver {

namespace {

using engine::Primitive;
using protocol::ReplicatedKind;

struct Appearance {
    ReplicatedKind Kind;
    std::string_view ContentKey;
    std::string_view ResourcePath;
    Primitive FallbackShape;
    engine::Vec3 FallbackScale;
};

// The first row also serves unknown kinds in CreateFallback, so the order matters. The scales
// apply to the primitive's own size.
constexpr Appearance Appearances[] = {
    {ReplicatedKind::Player, "replication.player", "Quarne/Replication/Player", Primitive::Capsule, {1, 1, 1}},
    {ReplicatedKind::Creature, "replication.creature", "Quarne/Replication/Creature", Primitive::Capsule,
     engine::Vec3(0.85f)},
    {ReplicatedKind::Vehicle, "replication.vehicle", "Quarne/Replication/Vehicle", Primitive::Cube, {1.8f, 0.9f, 3.2f}},
};

const Appearance* AppearanceOf(ReplicatedKind kind) {
    const auto* found = std::ranges::find(Appearances, kind, &Appearance::Kind);
    // The search returns the end of the table when no row matches, which must not be dereferenced,
    // so callers get null instead.
    return found == std::end(Appearances) ? nullptr : found;
}

}  // namespace

engine::Asset<engine::ObjectTemplate> Resolve(engine::Engine& engine, ReplicatedKind kind) {
    const auto* appearance = AppearanceOf(kind);
    if (!appearance)
        return nullptr;
    return engine.Service<content::ContentAssetResolver>().ResolveTemplate(appearance->ContentKey,
                                                                           appearance->ResourcePath);
}

engine::SceneObject& CreateFallback(engine::Engine& engine, ReplicatedKind kind) {
    const auto* known = AppearanceOf(kind);
    const auto& appearance = known ? *known : Appearances[0];
    auto& object = engine::CreateSolidPrimitive(engine, appearance.FallbackShape);
    // The name carries the requested kind even when the shape is borrowed from the first row.
    object.SetName(base::Format("Replicated{0}Fallback", kind));
    // Relies on the primitive coming with a collider, as the pointer is not tested. Switched off,
    // it cannot block anything on the way.
    object.Get<engine::Collider>()->SetEnabled(false);
    object.SetLocalScale(appearance.FallbackScale);
    return object;
}

}  // namespace quarne::player::ReplicatedEntityTemplateResolver
