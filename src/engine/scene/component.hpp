#pragma once

#include "base/signal.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"

#include <vector>

namespace quarne::engine {

class SceneObject;

/// One behaviour of a scene object. Made by `SceneObject::Add`; the constructor cannot reach the object yet.
///
/// An error in a callback is logged and ends that callback only.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *owningObject; }
    Engine& GetEngine() const { return *owningEngine; }
    Scene& GetScene() const { return owningEngine->GetScene(); }
    const FrameTime& Time() const { return owningEngine->Time(); }

    template <class T>
    T& Service() const {
        return owningEngine->Service<T>();
    }

    bool IsEnabled() const { return componentStatus.Enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return componentStatus.Running; }

    /// Takes this component off its object, as `SceneObject::Destroy` does with all of them.
    void Remove();

    /// Runs the routine up to its first wait. It ends when the component is destroyed or its object deactivated,
    /// and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Subscribes for the life of this component.
    template <class... Args>
    void Listen(base::Signal<Args...>& signal, typename base::Signal<Args...>::Handler handler) {
        if (IsAlive())
            lifelongSubscriptions += signal.Subscribe(std::move(handler));
    }

protected:
    /// Within each pass of a frame lower orders run first, and equal ones in the order of creation.
    explicit Component(int executionOrder = 0) : componentStatus{.Order = executionOrder} {}

    /// At once when added, also to an inactive object. In a template: when the whole instance stands, children first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// At the end of the frame of its destruction. Handles to it and its siblings are already empty.
    virtual void OnDestroy() {}

    // A pass that is not overridden drops the component, so that idle components cost nothing.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { LeavePass(ScenePass::PhysicsStep); }
    virtual void OnUpdate() { LeavePass(ScenePass::Update); }
    virtual void OnLateUpdate() { LeavePass(ScenePass::LateUpdate); }
    /// The place for immediate-mode drawing.
    virtual void OnOverlay() { LeavePass(ScenePass::Overlay); }

    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// The object gained, lost or reordered a child.
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    struct ComponentStatus {
        int Order = 0;
        unsigned LeftPasses = 0;
        bool Created = false;
        bool Creating = false;
        bool Enabled = true;
        bool Running = false;
    };

    void Invoke(void (Component::*callback)());
    void CompleteCreation();
    void RefreshRunning();
    void RunPass(ScenePass pass);
    void LeavePass(ScenePass pass) { componentStatus.LeftPasses |= 1u << static_cast<unsigned>(pass); }
    bool HasLeftPass(ScenePass pass) const { return componentStatus.LeftPasses & 1u << static_cast<unsigned>(pass); }

    SceneObject* owningObject = nullptr;
    Engine* owningEngine = nullptr;
    ComponentStatus componentStatus;
    base::Subscriptions lifelongSubscriptions;
    std::vector<RoutineHandle> startedRoutines;
};

}  // namespace quarne::engine
