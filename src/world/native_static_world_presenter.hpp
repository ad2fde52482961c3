#pragma once

#include "content/map/native_map_records.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/task.hpp"

#include <deque>
#include <set>
#include <string>
#include <unordered_map>

namespace quarne::content {
class ServerContentCatalog;
class ServerContentEntry;
}  // namespace quarne::content

namespace quarne::world {

/// Shows the installed map's trees, rocks and houses around a target, each as a copy of its catalogue template.
/// An object without a template stays known to the map but unseen.
class NativeStaticWorldPresenter final : public engine::Component {
public:
    /// A whole area arrives in one update, and is spread over frames so that none of them runs long.
    static constexpr int MaxEventsPerFrame = 24;

    /// Starts afresh. The map may be mounted later.
    void Configure(engine::SceneObject& followTarget);

    int ActiveViewCount() const { return static_cast<int>(views.size()); }

private:
    void OnUpdate() override;
    void OnDestroy() override { Clear(); }

    void RequestUpdate(bool force);
    void TakeUpdate();
    void ApplyWaitingEvents();
    void Materialize(const content::NativeWorldObject& object);
    const content::ServerContentEntry* FindEntry(std::uint64_t definitionId) const;
    void RemoveView(std::uint64_t id);
    void Clear();

    engine::Handle<engine::SceneObject> target;
    engine::Handle<engine::SceneObject> root;
    engine::Asset<content::ServerContentCatalog> catalog;
    /// Of the world that the views belong to.
    std::string activeWorldChecksum;
    std::unordered_map<std::uint64_t, engine::Handle<engine::SceneObject>> views;
    /// Those that have been warned about.
    std::set<std::uint64_t> unresolvedDefinitions;

    engine::Task<content::NativeMapStreamUpdate> pending;
    std::deque<content::NativeWorldObjectStreamEvent> waitingEvents;
    /// X and Z of the last request.
    engine::Vec2 lastPosition{0};
    engine::Vec2 movementDirection{0};
    double nextUpdate = 0;
};

}  // namespace quarne::world
