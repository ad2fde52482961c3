#pragma once

#include "engine/assets/object_template.hpp"
#include "protocol/replication_frame.hpp"

/// What each kind of entity looks like.
namespace quarne::player::ReplicatedEntityTemplateResolver {

/// From the downloaded content, else built in. Empty when neither has one, and for an unknown kind.
engine::Asset<engine::ObjectTemplate> Resolve(engine::Engine& engine, protocol::ReplicatedKind kind);

/// A plain shape at the origin that collides with nothing, for a kind without a template.
engine::SceneObject& CreateFallback(engine::Engine& engine, protocol::ReplicatedKind kind);

}  // namespace quarne::player::ReplicatedEntityTemplateResolver
