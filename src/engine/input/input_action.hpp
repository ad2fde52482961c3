#pragma once

#include "engine/input/input_action_set.hpp"

#include <functional>
#include <span>

namespace quarne::engine {

/// One player's copy of an action, with that player's overrides.
///
/// It is read straight from the devices' state, so a key that was held while nobody listened counts as soon as
/// somebody does. A binding index out of range is an error.
class InputAction {
public:
    InputAction(const Input& devices, std::string owningMap, InputActionSet::Action authored);

    const std::string& Name() const { return definition.Name; }
    const std::string& MapName() const { return mapName; }
    InputActionKind Kind() const { return definition.Kind; }

    /// A disabled action reads as untouched.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    /// The value of the binding that is pushed furthest; only of those on one device, if given.
    Vec2 ReadValue(std::optional<InputDevice> device = {}) const;
    /// Also in the frame of a press that is already over.
    bool IsPressed() const;
    bool WasPressedThisFrame() const;

    std::span<const InputBinding> Bindings() const { return definition.Bindings; }
    /// The index of the first binding that is wanted.
    std::optional<std::size_t> FindBinding(const std::function<bool(const InputBinding&)>& isWanted) const;
    const std::string& OverridePath(std::size_t binding) const { return current.at(binding).OverridePath; }
    /// The override, else the authored path.
    const std::string& EffectivePath(std::size_t binding) const;
    /// Empty for a composite and for a path that names no control.
    std::string DisplayText(std::size_t binding) const;

    /// An empty path removes the override. One that names no control leaves the binding without effect.
    void ApplyBindingOverride(std::size_t binding, std::string path);
    void RemoveAllBindingOverrides();

private:
    struct CurrentBinding {
        std::string OverridePath;
        std::optional<Control> Target;
    };

    Vec2 ReadBinding(std::size_t binding, std::optional<InputDevice> device) const;
    Vec2 ReadComposite(std::size_t composite, std::optional<InputDevice> device) const;

    const Input* input;
    std::string mapName;
    InputActionSet::Action definition;
    std::vector<CurrentBinding> current;
    bool enabled = false;
};

}  // namespace quarne::engine
