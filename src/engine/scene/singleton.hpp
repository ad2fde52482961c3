#pragma once

#include "engine/scene/scene.hpp"

/// Components of which an engine has at most one.
namespace quarne::engine {

template <class T>
struct SingletonSlot {
    Handle<T> Instance;
};

template <class T>
T* FindSingleton(const Engine& engine) {
    const auto* slot = engine.FindService<SingletonSlot<T>>();
    return slot ? slot->Instance.Get() : nullptr;
}

/// For `OnCreate`: makes the component the one of its kind. A second one has its object destroyed and gets false.
template <class T>
bool ClaimSingleton(T& component) {
    auto& instance = component.template Service<SingletonSlot<T>>().Instance;
    if (instance && instance != &component) {
        component.Object().Destroy();
        return false;
    }
    instance = component;
    return true;
}

/// The living instance, or a new one, made from the arguments, on an object that outlasts scene loads.
template <class T, class... Args>
T& EnsureSingleton(Engine& engine, std::string_view objectName, Args&&... arguments) {
    if (auto* existing = FindSingleton<T>(engine))
        return *existing;
    auto& created =
        engine.GetScene().CreatePersistent(std::string(objectName)).Add<T>(std::forward<Args>(arguments)...);
    ClaimSingleton(created);
    return created;
}

}  // namespace quarne::engine
