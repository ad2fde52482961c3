/*
 * Keeps the scene's objects and drives their components pass by pass. New components stay in a
 * joining list until their pass next runs. Destroyed ones remain in memory until FreeDestroyed
 * calls OnDestroy on them, takes them off the pass lists and releases them. Loading a scene and
 * DestroyEverything both destroy root objects, whose subtrees go with them, and then free what
 * died.
 */
#include "engine/scene/scene.hpp"

#include "base/prefetch.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/running_routine.hpp"

#include <algorithm>

namespace quarne::engine {

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    auto& object = *objects.emplace_back(std::make_unique<SceneObject>(engine, std::move(name)));
    object.SetParent(parent);
    return object;
}

SceneObject& Scene::CreatePersistent(std::string name) {
    auto& object = Create(std::move(name));
    object.KeepAcrossLoads();
    return object;
}

SceneObject* Scene::FindObject(std::string_view name, Search search) const {
    const auto found = std::ranges::find_if(
        objects, [&](const auto& object) { return object->Matches(search) && object->name == name; });
    return found == objects.end() ? nullptr : found->get();
}

SceneObject* Scene::FindTagged(std::string_view tag) const {
    const auto found = std::ranges::find_if(
        objects, [&](const auto& object) { return object->activeInHierarchy && object->tag == tag; });
    return found == objects.end() ? nullptr : found->get();
}

void Scene::Enrol(Component& component) {
    // Goes to the joining lists because Run may be walking the members at this moment.
    for (auto& pass : passes)
        pass.Joining.push_back(&component);
}

void Scene::Run(ScenePass pass) {
    auto& [members, joining] = passes[static_cast<std::size_t>(pass)];
    if (!joining.empty()) {
        members.insert(members.end(), joining.begin(), joining.end());
        joining.clear();
        // Stable, so equal orders keep the sequence of joining: members with orders 0 and 5,
        // joined by another 0, become 0, the new 0, 5.
        std::ranges::stable_sort(members, {}, [](const Component* member) { return member->componentStatus.Order; });
    }
    constexpr std::size_t LookAhead = 8;
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (index + LookAhead < members.size())
            base::Prefetch(members[index + LookAhead], 2 * sizeof(Component));  // With its first own fields.
        members[index]->RunPass(pass);
    }
    std::erase_if(members, [&](const Component* member) { return member->HasLeftPass(pass); });
}

void Scene::ResumeRoutines(bool afterPhysicsStep) {
    // The count is taken once, so a routine added during this loop is first resumed by a later
    // call.
    for (std::size_t index = 0, count = routines.size(); index < count; ++index)
        routines[index]->ResumeIfDue(afterPhysicsStep);
    std::erase_if(routines, [](const auto& routine) { return routine->IsStopped(); });
}

void Scene::FreeDestroyed() {
    // A destructor may destroy further objects, hence the rounds.
    while (!dyingComponents.empty() || hasDyingObjects) {
        // The size is read anew each turn, so components that OnDestroy adds to the list are
        // reached as well.
        for (std::size_t index = 0; index < dyingComponents.size(); ++index) {
            if (auto* component = dyingComponents[index]; component->componentStatus.Created)
                component->Invoke(&Component::OnDestroy);
        }

        // These lists hold plain pointers, which must go before the components are freed below.
        for (auto& pass : passes) {
            for (auto* list : {&pass.Members, &pass.Joining})
                std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
        }
        // Declared in this order so that components are freed while their objects still exist.
        std::vector<std::unique_ptr<SceneObject>> deadObjects;
        std::vector<std::unique_ptr<Component>> deadComponents;
        const auto takeDead = [](auto& owners, auto& dead) {
            for (auto& owner : owners) {
                if (!owner->IsAlive())
                    dead.push_back(std::move(owner));
            }
            std::erase(owners, nullptr);
        };
        // The list is emptied first, so whatever the destructors at the end of this round add to
        // it is left for the next round.
        for (auto* component : std::exchange(dyingComponents, {}))
            takeDead(component->Object().components, deadComponents);
        if (std::exchange(hasDyingObjects, false))
            takeDead(objects, deadObjects);
    }
}

void Scene::LoadIfRequested() {
    if (!requestedLoad)
        return;
    // Cleared before any handler runs, so a load that a handler requests is kept for the next
    // call.
    auto name = *std::exchange(requestedLoad, std::nullopt);

    // Without a current scene, as at the first load, nothing is destroyed and objects made
    // beforehand stay. Only roots are tested, so the persistent flag on a child does not save it.
    for (std::size_t index = 0; current.IsValid() && index < objects.size(); ++index) {
        if (auto& object = *objects[index]; !object.parent && !object.persistent)
            object.Destroy();
    }
    FreeDestroyed();
    if (current.IsValid())
        Guarded("scene unloaded", [&] { Unloaded.Raise(current); });

    current = {current.Id + 1, std::move(name)};
    Guarded("scene loaded", [&] { Loaded.Raise(current); });
}

void Scene::DestroyEverything() {
    // Repeats because callbacks may create objects while the others go.
    while (!objects.empty()) {
        // Newest first, since later objects tend to lean on earlier ones.
        for (auto index = objects.size(); index-- > 0;) {
            if (!objects[index]->parent)
                objects[index]->Destroy();
        }
        FreeDestroyed();
    }
}

}  // namespace quarne::engine
