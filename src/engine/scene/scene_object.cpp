/*
 * Maintains the object tree and tells components about changes to it. Links and flags are brought
 * to their new state before the callbacks run, so that handlers do not see a half-changed tree.
 * Whether an object is active follows from its own switch and its parent's state; the result is
 * stored in each object and refreshed downwards after a switch or a move. Destroying only marks
 * and unlinks, and the scene frees the memory later.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/scene/scene.hpp"

#include <algorithm>

// Callbacks may add components and objects at any time, so every loop that calls one goes by index or over a copy.
namespace quarne::engine {

void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31)
        throw base::ArgumentOutOfRange("layer", "A layer is a number from 0 to 31.");
    layer = value;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::Destroy() {
    if (!IsAlive())
        return;
    const auto dying = Subtree();
    // The whole subtree is dead before the first component is removed, so a callback does not meet
    // a branch that is partly alive.
    for (auto* object : dying) {
        object->MarkDead();
        object->activeInHierarchy = false;
    }
    engine.GetScene().hasDyingObjects = true;
    // Only the top is unlinked; the objects below keep their links to each other until they are
    // freed.
    if (parent)
        std::erase(parent->children, this);

    for (auto* object : dying) {
        for (std::size_t index = 0; index < object->components.size(); ++index)
            object->components[index]->Remove();
    }
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::DestroyChildren() {
    // Works on a copy, as each Destroy takes the child out of the list.
    for (auto* child : std::vector(children))
        child->Destroy();
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* value) {
    if (value == parent || !IsAlive())
        return;
    if (value && value->IsWithin(*this))
        throw base::InvalidArgument("parent", "An object cannot be put below itself.");
    // Moving below a dead parent means sharing its end, so that no living object is left hanging
    // from a dead one.
    if (value && !value->IsAlive())
        return Destroy();

    auto* previous = std::exchange(parent, value);
    if (previous)
        std::erase(previous->children, this);
    if (parent)
        parent->children.push_back(this);
    MarkMoved();
    RefreshActivity();

    // Objects further down are told too, since their chain of ancestors has changed.
    for (auto* object : Subtree())
        object->Notify(&Component::OnParentChanged);
    for (auto* changed : {previous, value}) {
        if (changed)
            changed->Notify(&Component::OnChildrenChanged);
    }
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return engine.GetScene().Create(std::move(childName), this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (auto* child : children) {
        // For "Body/Head" the slash is at 4: "Body" is matched here and "Head" is left for the
        // call on that child. The first living child of that name decides; a second "Body" is not
        // tried.
        if (child->IsAlive() && child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (auto* child : children) {
        // Depth first: a child's descendants are searched before its next sibling, unless the
        // child's own name already matches.
        auto* found = child->name == descendantName ? child : child->FindDescendant(descendantName);
        if (found && found->IsAlive())
            return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent || !IsAlive())
        return;
    auto& siblings = parent->children;
    // Out of range is not an error: 10 among three siblings becomes 2, which MoveToLastSibling
    // relies on.
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex())
        return;
    std::erase(siblings, this);
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C and then gives B,
    // C, A.
    siblings.insert(siblings.begin() + index, this);
    parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::MoveToLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    auto& attached = *components.emplace_back(std::move(component));
    attached.owningObject = this;
    attached.owningEngine = &engine;
    engine.GetScene().Enrol(attached);
    // A component given to a dead object is removed at once, so that it shares the object's end.
    if (!IsAlive())
        attached.Remove();
    return attached;
}

void SceneObject::CompleteComponents() {
    // Children come first, so components here complete after those below them.
    for (auto* child : std::vector(children))
        child->CompleteComponents();
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->CompleteCreation();
}

void SceneObject::Notify(void (Component::*callback)()) {
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (auto& component = *components[index]; component.IsAlive() && component.componentStatus.Created)
            component.Invoke(callback);
    }
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects{this};
    // The list grows while it is walked, level by level, so a parent comes before its children.
    // RefreshActivity depends on this, as it reads the parent's new flag.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const auto& below = objects[index]->children;
        objects.insert(objects.end(), below.begin(), below.end());
    }
    return objects;
}

void SceneObject::RefreshActivity() {
    const auto shouldBeActive = [](const SceneObject& object) {
        return object.IsAlive() && object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    };
    // If this flag stays, nothing below can change either: switching on a child of an inactive
    // parent ends here, with only its own switch stored.
    if (shouldBeActive(*this) == activeInHierarchy)
        return;

    // Every flag first, so that callbacks see the finished state of the tree.
    const auto objects = Subtree();
    for (auto* object : objects)
        object->activeInHierarchy = shouldBeActive(*object);
    for (auto* object : objects) {
        for (std::size_t index = 0; index < object->components.size(); ++index)
            object->components[index]->RefreshRunning();
    }
}

}  // namespace quarne::engine
