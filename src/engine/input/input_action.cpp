/*
 * Works out an action's value from the state of the devices whenever it is asked, and keeps no
 * value between calls. `definition` holds the bindings as authored, and `current` holds at the
 * same index the override and the control parsed from the effective path. Overrides go through
 * `ApplyBindingOverride`, which renews both together, so reading never has to parse a path.
 */
#include "engine/input/input_action.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace quarne::engine {

namespace {

constexpr float PressPoint = 0.5f;

Vec2 DirectionOfPart(std::string_view partName) {
    constexpr std::pair<std::string_view, Vec2> Directions[] = {
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    for (const auto& [name, direction] : Directions) {
        if (base::EqualsIgnoreCase(name, partName))
            return direction;
    }
    return Vec2(0);
}

}  // namespace

// `current` takes its size from `definition`, which is declared earlier and so already filled;
// `authored` has been moved from by then.
InputAction::InputAction(const Input& devices, std::string owningMap, InputActionSet::Action authored)
    : input(&devices), mapName(std::move(owningMap)), definition(std::move(authored)),
      current(definition.Bindings.size()) {
    // With empty overrides this parses the authored paths, without which no binding would have a
    // target.
    RemoveAllBindingOverrides();
}

Vec2 InputAction::ReadValue(std::optional<InputDevice> device) const {
    Vec2 strongest(0);
    for (std::size_t index = 0; enabled && index < current.size(); ++index) {
        const auto& binding = definition.Bindings[index];
        // Parts are read through the composite before them. Read alone, they would lack their
        // direction.
        if (binding.IsPartOfComposite)
            continue;
        const Vec2 value = binding.IsComposite ? ReadComposite(index, device) : ReadBinding(index, device);
        // Bindings compete rather than add up: (0, 1) beats (0.6, 0), and of two equally long
        // values the earlier binding's stays.
        if (LengthSquared(value) > LengthSquared(strongest))
            strongest = value;
    }
    return strongest;
}

bool InputAction::IsPressed() const {
    return glm::length(ReadValue()) >= PressPoint;
}

// Asks each control itself, parts of composites included, so a second key counts even while the
// first is still held.
bool InputAction::WasPressedThisFrame() const {
    return enabled && std::ranges::any_of(current, [&](const CurrentBinding& binding) {
               return binding.Target && WasControlPressed(*input, *binding.Target);
           });
}

std::optional<std::size_t> InputAction::FindBinding(const std::function<bool(const InputBinding&)>& isWanted) const {
    const auto found = std::ranges::find_if(definition.Bindings, isWanted);
    if (found == definition.Bindings.end())
        return std::nullopt;
    return found - definition.Bindings.begin();
}

const std::string& InputAction::EffectivePath(std::size_t binding) const {
    // `OverridePath` checks the index, so it must come before the unchecked access to `Bindings`.
    return OverridePath(binding).empty() ? definition.Bindings[binding].Path : OverridePath(binding);
}

std::string InputAction::DisplayText(std::size_t binding) const {
    const auto& target = current.at(binding).Target;
    return target ? ControlDisplayText(*target) : "";
}

void InputAction::ApplyBindingOverride(std::size_t binding, std::string path) {
    current.at(binding).OverridePath = std::move(path);
    current[binding].Target = TryParseControlPath(EffectivePath(binding));
}

void InputAction::RemoveAllBindingOverrides() {
    for (std::size_t index = 0; index < current.size(); ++index)
        ApplyBindingOverride(index, "");
}

Vec2 InputAction::ReadBinding(std::size_t binding, std::optional<InputDevice> device) const {
    const auto& target = current[binding].Target;
    return target && (!device || DeviceOf(*target) == *device) ? ReadControl(*input, *target) : Vec2(0);
}

Vec2 InputAction::ReadComposite(std::size_t composite, std::optional<InputDevice> device) const {
    Vec2 sum(0);
    // The composite ends at the first binding that is not a part, or at the end of the list.
    for (auto part = composite + 1; part < current.size() && definition.Bindings[part].IsPartOfComposite; ++part) {
        // A part counts fully or not at all: 0.6 adds its whole direction, 0.4 nothing. Up with
        // right gives (1, 1), shortened to length 1, and up with down cancels out.
        if (ReadBinding(part, device).x >= PressPoint)
            sum += DirectionOfPart(definition.Bindings[part].Name);
    }
    return ClampLength(sum, 1);
}

}  // namespace quarne::engine
