/*
 * Drives a component through its life. `CompleteCreation` runs `OnCreate` once, `RefreshRunning`
 * turns the status flags into `OnEnable` and `OnDisable`, and `RunPass` calls the frame callbacks
 * while it runs. `Remove` marks it dead and queues it with the scene.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/guarded.hpp"
#include "engine/scene/running_routine.hpp"
#include "engine/scene/scene.hpp"

namespace quarne::engine {

void Component::SetEnabled(bool value) {
    componentStatus.Enabled = value;
    RefreshRunning();
}

void Component::Remove() {
    if (!IsAlive())
        return;
    // Dead before `RefreshRunning`, which then stops the routines and calls `OnDisable`; from here
    // on `Listen` and `StartRoutine` do nothing.
    MarkDead();
    lifelongSubscriptions.Clear();
    GetScene().dyingComponents.push_back(this);
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !Object().IsActiveInHierarchy())
        return {};
    // Drops finished routines, so that the list does not grow with each start.
    std::erase_if(startedRoutines, [](const RoutineHandle& started) { return !started.IsRunning(); });

    const auto running = std::make_shared<RunningRoutine>(std::move(routine), Time(), Object().Name());
    // Listed before it first resumes, so that `StopAllRoutines` reaches it even when called from
    // within its first stretch.
    startedRoutines.emplace_back(running);
    GetScene().routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Component::StopAllRoutines() {
    for (const auto& routine : std::exchange(startedRoutines, {}))
        routine.Stop();
}

void Component::Invoke(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        LogCallbackError(Object().Name(), error);
    }
}

void Component::CompleteCreation() {
    if (componentStatus.Created || !IsAlive())
        return;
    // Set before the callback, so that a nested call cannot run `OnCreate` twice.
    componentStatus.Created = true;
    // Not before OnCreate has returned may anything call OnEnable.
    componentStatus.Creating = true;
    Invoke(&Component::OnCreate);
    componentStatus.Creating = false;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool present = IsAlive() && Object().IsActiveInHierarchy();
    // Depends on `present` and not on `running`: a component that is merely disabled keeps its
    // routines.
    if (!present)
        StopAllRoutines();
    const bool running = present && componentStatus.Created && !componentStatus.Creating && componentStatus.Enabled;
    // The new state is stored before the callback, so a nested refresh sees it. `OnDisable` thus
    // only follows an earlier switch to running.
    if (std::exchange(componentStatus.Running, running) != running)
        Invoke(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunPass(ScenePass pass) {
    if (!IsActiveAndEnabled() || (pass != ScenePass::FirstFrame && !HasLeftPass(ScenePass::FirstFrame)))
        return;
    switch (pass) {
    // Left before the call, so that even a failing `OnFirstFrame` counts as done and opens the
    // other passes.
    case ScenePass::FirstFrame: LeavePass(pass); return Invoke(&Component::OnFirstFrame);
    case ScenePass::PhysicsStep: return Invoke(&Component::OnPhysicsStep);
    case ScenePass::Update: return Invoke(&Component::OnUpdate);
    case ScenePass::LateUpdate: return Invoke(&Component::OnLateUpdate);
    case ScenePass::Overlay: return Invoke(&Component::OnOverlay);
    }
}

}  // namespace quarne::engine
