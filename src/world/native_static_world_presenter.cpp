/*
 * Keeps a scene object for each nearby map object that has a template, following what the map
 * reports as entering or leaving the target's surroundings. Each frame OnUpdate collects a
 * finished streaming request, applies a limited number of queued events and, if no request is
 * running, considers the next. The views, keyed by object id, record what is shown. Clear drops
 * the request, the queue and the views together, because all three belong to one world.
 */
#include "world/native_static_world_presenter.hpp"

#include "base/log.hpp"
#include "content/assets/content_asset_resolver.hpp"
#include "content/assets/server_content_catalog.hpp"
#include "content/map/native_installed_map.hpp"
#include "engine/assets/object_template.hpp"

#include <utility>

namespace quarne::world {
namespace {

using content::NativeInstalledMap;
using engine::Vec2;

constexpr double CheckSeconds = 0.15;
// Metres since the last request.
constexpr float StepThatTurns = 0.1f;
constexpr float StepThatRequests = 1;

Vec2 PlaceOf(const engine::SceneObject& object) {
    return {object.Position().x, object.Position().z};
}

// The division is done in double precision, before the result becomes a Vec3: 1234567 millimetres
// give 1234.567 metres.
engine::Vec3 PositionOf(const content::NativeWorldObject& object) {
    return glm::dvec3(object.WorldXMillimeters, object.WorldYMillimeters, object.WorldZMillimeters) / 1000.0;
}

}  // namespace

void NativeStaticWorldPresenter::Configure(engine::SceneObject& followTarget) {
    target = followTarget;
    // A missing catalogue is not fatal: FindEntry then finds nothing, and the objects stay unseen.
    catalog = content::ServerContentCatalog::Load(GetEngine());
    if (!catalog)
        base::LogWarning("The static-world catalogue '{0}' is missing.", content::ServerContentCatalog::ResourcePath);
    if (!root)
        root = Object().AddChild("NativeStaticWorld");

    // After a reset the map reports no departure of what it reported before.
    Clear();
    auto& map = Service<NativeInstalledMap>();
    // Remembered now, so that OnUpdate does not take this same world for a new one and clear it
    // again.
    activeWorldChecksum = map.WorldChecksum();
    map.ResetStreaming();
    lastPosition = PlaceOf(followTarget);
    // Forced, because lastPosition has just been set to the target's place and the distance moved
    // would be zero.
    if (map.IsMounted())
        RequestUpdate(true);
}

void NativeStaticWorldPresenter::OnUpdate() {
    const auto& map = Service<NativeInstalledMap>();
    if (!target || !map.IsMounted())
        return;
    // Another world has been mounted, so the old views and any events still on their way no longer
    // apply.
    if (auto checksum = map.WorldChecksum(); checksum != activeWorldChecksum) {
        activeWorldChecksum = std::move(checksum);
        Clear();
        RequestUpdate(true);
    }
    if (pending.IsDone())
        TakeUpdate();
    ApplyWaitingEvents();
    if (!pending && Time().UnscaledNow >= nextUpdate)
        RequestUpdate(false);
}

// The timer restarts even when no request follows. Distance adds up across checks, since
// lastPosition changes only with a request: at 0.4 m per check, the third check sees 1.2 m and
// asks.
void NativeStaticWorldPresenter::RequestUpdate(bool force) {
    nextUpdate = Time().UnscaledNow + CheckSeconds;
    const Vec2 position = PlaceOf(*target);
    const float moved = glm::distance(position, lastPosition);
    // A smaller step keeps the earlier direction, and a target at rest never causes a division by
    // zero.
    if (moved > StepThatTurns)
        movementDirection = (position - lastPosition) / moved;
    if (!force && moved < StepThatRequests)
        return;
    lastPosition = position;
    pending = Service<NativeInstalledMap>().UpdateStreamingAsync(position.x, position.y, movementDirection.x,
                                                                 movementDirection.y);
}

// A failed update is only logged. Its position already counts as requested, so the next unforced
// request waits for another metre of movement.
void NativeStaticWorldPresenter::TakeUpdate() {
    try {
        const auto update = pending.Take();
        waitingEvents.insert(waitingEvents.end(), update.Events.begin(), update.Events.end());
    } catch (const base::Cancelled&) {  // NOLINT(bugprone-empty-catch): the program is ending.
    } catch (const std::exception& error) {
        base::LogWarning("Native static-world streaming failed: {0}", error.what());
    }
}

// Events are applied in the order they arrived, so an object's Enter and Leave are not swapped. A
// burst of 100 takes five frames.
void NativeStaticWorldPresenter::ApplyWaitingEvents() {
    for (int applied = 0; applied < MaxEventsPerFrame && !waitingEvents.empty(); ++applied) {
        const auto event = waitingEvents.front();
        waitingEvents.pop_front();
        if (event.Kind == content::NativeWorldObjectStreamEventKind::Enter)
            Materialize(event.Object);
        else if (event.Kind == content::NativeWorldObjectStreamEventKind::Leave)
            RemoveView(event.Object.Id);
    }
}

// A repeated Enter for an object already shown does nothing, so there is no second copy.
void NativeStaticWorldPresenter::Materialize(const content::NativeWorldObject& object) {
    if (views.contains(object.Id))
        return;
    const auto* entry = FindEntry(object.DefinitionId);
    const auto source = entry ? Service<content::ContentAssetResolver>().ResolveTemplate(
                                    entry->ContentKey, entry->GameContentPath, entry->WorldTemplate())
                              : nullptr;
    if (!source) {
        // One warning per definition for the component's lifetime, since Clear leaves this set
        // alone.
        if (unresolvedDefinitions.insert(object.DefinitionId).second)
            base::LogWarning("No world template exists for definition {0}; its objects stay native-only.",
                             object.DefinitionId);
        return;
    }
    auto& view = source->Instantiate(GetEngine(), PositionOf(object), engine::NoRotation, root.Get());
    view.SetName(base::Format("World_{0}_{1}", object.Id, entry->ContentKey));
    views.emplace(object.Id, view);
}

const content::ServerContentEntry* NativeStaticWorldPresenter::FindEntry(std::uint64_t definitionId) const {
    // The catalogue is keyed by 32-bit numbers. A larger id, such as 3000000000, counts as unknown
    // instead of wrapping round to another entry.
    if (!catalog || !std::in_range<std::int32_t>(definitionId))
        return nullptr;
    const auto* entry = catalog->TryGet(static_cast<std::int32_t>(definitionId));
    return entry && entry->Enabled ? entry : nullptr;
}

// An unknown id is normal here: objects without a template also leave. The record goes even if the
// scene object is already gone.
void NativeStaticWorldPresenter::RemoveView(std::uint64_t id) {
    if (const auto removed = views.extract(id); removed && removed.mapped())
        removed.mapped()->Destroy();
}

void NativeStaticWorldPresenter::Clear() {
    // Dropped first, so that a late answer cannot bring back objects of the old world.
    pending = {};
    waitingEvents.clear();
    while (!views.empty())
        RemoveView(views.begin()->first);
}

}  // namespace quarne::world
