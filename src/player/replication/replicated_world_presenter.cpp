/*
 * Keeps the scene objects of replicated entities in step with a replication port. The port's
 * events create, update and destroy views through `Enter`, `Change` and `Leave`, which share the
 * `views` map, while `OnUpdate` samples the port once a frame and moves the views in batches. The
 * entity that this client plays gets no view. Nothing is shown until `Configure` has supplied a
 * port, because `Bind` and `OnUpdate` return early without one.
 */
#include "player/replication/replicated_world_presenter.hpp"

#include "base/log.hpp"
#include "base/prefetch.hpp"
#include "engine/scene/singleton.hpp"
#include "player/replication/remote_player_composition.hpp"
#include "player/replication/replicated_entity_template_resolver.hpp"
#include "player/replication/replicated_entity_view.hpp"

namespace quarne::player {

namespace {

using protocol::ReplicatedKind;

// Turns millimetres into metres and millidegrees into degrees: 90500 becomes 90.5. As a double it
// also keeps the yaw, an integer, from being divided as one.
constexpr double Thousandths = 1000;
constexpr std::size_t BatchSize = 32;

engine::Vec3 PositionOf(const ports::ReplicationRenderTransform& sample) {
    return glm::dvec3(sample.WorldXMillimeters, sample.WorldYMillimeters, sample.WorldZMillimeters) / Thousandths;
}

// A player template with its own composition is only validated, and the instance stays in use even
// when the error is logged. Other instances are sanitized first, and players among them then get a
// motion source.
void Prepare(engine::SceneObject& instance, ReplicatedKind kind) {
    const bool isPlayer = kind == ReplicatedKind::Player;
    if (const auto* composition = isPlayer ? instance.Get<RemotePlayerComposition>() : nullptr) {
        if (std::string error; !composition->Validate(error))
            base::LogError("[REPLICATION] The dedicated remote-player template is invalid: {0}", error);
        return;
    }
    SanitizeRemoteInstance(instance);
    if (isPlayer)
        instance.GetOrAdd<RemotePlayerMotionSource>();
}

}  // namespace

ReplicatedWorldPresenter& ReplicatedWorldPresenter::CreatePresenter(engine::Engine& engine) {
    return engine::EnsureSingleton<ReplicatedWorldPresenter>(engine, "ReplicatedWorldPresenter");
}

void ReplicatedWorldPresenter::OnCreate() {
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    root = Object().AddChild("ReplicatedEntities");
}

void ReplicatedWorldPresenter::OnDestroy() {
    Clear();
    runtime.reset();
}

void ReplicatedWorldPresenter::Configure(std::shared_ptr<ports::IReplicationNetworkPort> value,
                                         engine::Asset<engine::ObjectTemplate> remotePlayer) {
    // `Bind` does nothing while subscriptions exist, so they are dropped when the port or the
    // template differs. It then subscribes anew and rebuilds the views. Equal arguments leave a
    // bound presenter as it is.
    if (value != runtime || remotePlayer != remotePlayerTemplate)
        portEvents.Clear();
    runtime = std::move(value);
    remotePlayerTemplate = std::move(remotePlayer);
    Bind();
}

void ReplicatedWorldPresenter::Bind() {
    if (!runtime || !portEvents.Empty())
        return;
    portEvents += runtime->EntityEntered().Subscribe([this](const auto& state) { Enter(state); });
    portEvents += runtime->EntityChanged().Subscribe([this](const auto& state, auto mask) { Change(state, mask); });
    portEvents += runtime->EntityLeft().Subscribe([this](std::uint64_t entityId) { Leave(entityId); });
    portEvents += runtime->Cleared().Subscribe([this] { Clear(); });
    portEvents += runtime->WorldReset().Subscribe([this] { Clear(); });

    Clear();  // Also of those that left while nobody was listening.
    for (const auto& [entityId, state] : runtime->Entities())
        Enter(state);
}

void ReplicatedWorldPresenter::OnUpdate() {
    if (!runtime)
        return;
    const auto count = runtime->SampleRenderTransforms(renderTransforms, interpolationStates);
    // Only the first `count` entries belong to this frame, as the lists may be longer. With 70
    // samples the batches hold 32, 32 and 6.
    for (std::size_t first = 0; first < count; first += BatchSize)
        MoveViews(first, std::min(BatchSize, count - first));
}

// A crowd's views are scattered over more memory than the cache holds. In short loops over a batch, the waits for
// that memory overlap.
void ReplicatedWorldPresenter::MoveViews(std::size_t first, std::size_t count) {
    const auto samples = std::span(renderTransforms).subspan(first, count);
    const auto ownEntity = runtime->ActiveEntityId();
    // Starts out all null, because the second loop walks the whole array: in a batch of 6, slots 6
    // to 31 stay null and are skipped.
    std::array<ReplicatedEntityView*, BatchSize> batch{};
    for (std::size_t index = 0; index < count; ++index) {
        batch[index] = samples[index].EntityId == ownEntity ? nullptr : FindView(samples[index].EntityId);
        if (batch[index])
            base::Prefetch(batch[index], sizeof(ReplicatedEntityView));
    }
    for (const auto* view : batch) {
        if (view)
            view->PrefetchForMove();
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (!batch[index])
            continue;
        const auto yaw = static_cast<float>(samples[index].YawMillidegrees / Thousandths);
        batch[index]->ApplyRenderTransform(PositionOf(samples[index]), yaw);
        // `samples` begins at the batch but this list at the whole frame, hence the offset: index
        // 3 of the batch that starts at 32 is entry 35.
        lastInterpolation = interpolationStates[first + index];
    }
}

// Looks up with `find`, since `operator[]` would add an empty entry for an unknown id.
ReplicatedEntityView* ReplicatedWorldPresenter::FindView(std::uint64_t entityId) const {
    const auto found = views.find(entityId);
    return found == views.end() ? nullptr : found->second.Get();
}

void ReplicatedWorldPresenter::Enter(const ports::ReplicatedEntityState& state) {
    if (!state.HasKind || !state.HasTransform)
        return;
    // Comes before the check for the own entity, so that a view made before the entity became the
    // own one is removed too. It also keeps a repeated entry from leaving two objects for one id.
    Leave(state.EntityId);
    if (state.EntityId == runtime->ActiveEntityId())
        return;

    auto& instance = Instantiate(state);
    instance.SetName(base::Format("Replicated_{0}_{1}", state.Kind, state.EntityId));
    Prepare(instance, state.Kind);
    auto& view = instance.GetOrAdd<ReplicatedEntityView>();
    view.Initialize(state);
    views[state.EntityId] = view;
}

engine::SceneObject& ReplicatedWorldPresenter::Instantiate(const ports::ReplicatedEntityState& state) {
    const auto source = state.Kind == ReplicatedKind::Player && remotePlayerTemplate
                            ? remotePlayerTemplate
                            : ReplicatedEntityTemplateResolver::Resolve(GetEngine(), state.Kind);
    // A missing template and one that raises `InvalidData` both end in the fallback object; other
    // exceptions pass on to the caller.
    try {
        if (source)
            return source->Instantiate(GetEngine(), state.Position, engine::YawRotation(state.YawDegrees), root.Get());
    } catch (const base::InvalidData& error) {
        base::LogError("[REPLICATION] {0}", error.what());
    }
    // The fallback is made without a pose; `Enter` places it afterwards through the view's
    // `Initialize`.
    auto& fallback = ReplicatedEntityTemplateResolver::CreateFallback(GetEngine(), state.Kind);
    fallback.SetParent(root.Get());
    return fallback;
}

// An entity without a view is entered from its full state, which also covers one whose kind or
// transform was still missing when it entered. A new kind may need another template, so the object
// is rebuilt. Other changes are applied without a snap, as `OnUpdate` does the moving.
void ReplicatedWorldPresenter::Change(const ports::ReplicatedEntityState& state, protocol::ChangeMask mask) {
    auto* view = FindView(state.EntityId);
    if (state.EntityId == runtime->ActiveEntityId())
        Leave(state.EntityId);
    else if (!view || (Has(mask, protocol::ChangeMask::Kind) && view->Kind() != state.Kind))
        Enter(state);
    else
        view->Apply(state, mask, /*snap=*/false);
}

void ReplicatedWorldPresenter::Leave(std::uint64_t entityId) {
    if (auto* view = FindView(entityId))
        view->Object().Destroy();
    views.erase(entityId);
}

void ReplicatedWorldPresenter::Clear() {
    // The map is emptied before the first object is destroyed, so code that runs during the
    // destruction finds no views and cannot change the map being walked.
    for (const auto& [entityId, view] : std::exchange(views, {})) {
        if (view)
            view->Object().Destroy();
    }
}

}  // namespace quarne::player
