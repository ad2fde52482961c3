/*
 * Owns the program's scene, clock, workers and services, and sets the order of a frame. `Start`
 * runs the hooks around the first scene load. Each `Step` then advances the clock and alternates
 * scene passes over components with phase signals to services. Errors in hooks and phases are
 * logged, and the frame goes on.
 */
#include "engine/scene/engine.hpp"

#include "base/enum_names.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/task.hpp"

#include <algorithm>

namespace quarne::engine {

Engine::Engine(EngineOptions startOptions)
    : options(std::move(startOptions)), tasks(std::make_unique<TaskPool>()), scene(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
    scene->DestroyEverything();
    // The pool object itself outlives this loop, so `Tasks` still returns it to a service being
    // destroyed.
    tasks->Shutdown();
    while (!services.empty()) {
        // Taken off the list before it is destroyed, so that its destructor cannot find it.
        // Services or objects made meanwhile are caught by the next round and by
        // `DestroyEverything`.
        auto newest = std::move(services.back().Instance);
        services.pop_back();
        newest.reset();
        scene->DestroyEverything();
    }
}

void* Engine::FindService(const void* key) const {
    // The key is the address of a variable that exists once for each service type.
    const auto found = std::ranges::find(services, key, &ServiceEntry::Key);
    return found == services.end() ? nullptr : found->Instance.get();
}

void* Engine::KeepService(const void* key, std::shared_ptr<void> instance) {
    if (FindService(key))
        throw base::InvalidOperation("The service exists already.");
    // Listed only once constructed: services that its constructor asked for stand before it and so
    // outlive it. The list may grow without moving the instances.
    return services.emplace_back(key, std::move(instance)).Instance.get();
}

void Engine::Start(std::span<const StartupHook> hooks, std::string sceneName) {
    scene->Load(std::move(sceneName));
    for (const auto stage : base::EnumValues<StartupStage>()) {
        // Hooks of the earlier stages have run by now, those of this stage find the scene loaded.
        if (stage == StartupStage::AfterSceneLoad)
            scene->LoadIfRequested();
        for (const auto& hook : hooks) {
            if (hook.Stage == stage)
                Guarded(base::EnumName(stage), [&] { hook.Run(*this); });
        }
    }
}

void Engine::Step(double clockSeconds) {
    AdvanceTime(clockSeconds);
    scene->LoadIfRequested();

    for (const auto phase : {FramePhase::PollDevices, FramePhase::Input, FramePhase::Interface})
        Raise(phase);
    scene->Run(ScenePass::FirstFrame);
    RunPhysicsSteps();
    scene->Run(ScenePass::Update);
    scene->ResumeRoutines(/*afterPhysicsStep=*/false);

    scene->Run(ScenePass::FirstFrame);  // For what the updates made, so that it is ready before it is drawn.
    Raise(FramePhase::Animation);
    scene->Run(ScenePass::LateUpdate);

    for (const auto phase : {FramePhase::Layout, FramePhase::DrawWorld, FramePhase::DrawCanvas})
        Raise(phase);
    scene->Run(ScenePass::Overlay);
    for (const auto phase : {FramePhase::DrawOverlay, FramePhase::Present})
        Raise(phase);
    // Before `End`, so that what the frame destroyed no longer holds its assets when they are swept.
    scene->FreeDestroyed();
    Raise(FramePhase::End);
}

void Engine::Quit() {
    // Set before raising, so that a handler that calls `Quit` does not raise it again.
    if (!std::exchange(quitting, true))
        Guarded("quit", [&] { Quitting.Raise(); });
}

void Engine::AdvanceTime(double clockSeconds) {
    // The first frame, and a clock that runs backwards, count as no time.
    const double elapsed = std::max(0.0, clockSeconds - lastClockSeconds.value_or(clockSeconds));
    // Capped before scaling: a stall of 0.5 s at scale 2 advances `Now` by 0.67 and `UnscaledNow`
    // by 0.5.
    const double scaled = std::min<double>(elapsed, FrameTime::MaxDelta) * time.Scale;
    lastClockSeconds = clockSeconds;
    time.UnscaledNow += elapsed;
    time.UnscaledDelta = static_cast<float>(elapsed);
    time.Now += scaled;
    time.Delta = static_cast<float>(scaled);
    ++time.Frame;
}

void Engine::RunPhysicsSteps() {
    // The remainder carries over: a delta of 0.05 from no debt runs two steps and leaves about
    // 0.01. At scale 1 the cap on delta allows at most 17 steps in a frame.
    for (physicsDebt += time.Delta; physicsDebt >= FrameTime::PhysicsStep; physicsDebt -= FrameTime::PhysicsStep) {
        scene->Run(ScenePass::PhysicsStep);
        Raise(FramePhase::PhysicsStep);
        scene->ResumeRoutines(/*afterPhysicsStep=*/true);
    }
}

void Engine::Raise(FramePhase phase) {
    Guarded(base::EnumName(phase), [&] { On(phase).Raise(); });
}

}  // namespace quarne::engine
