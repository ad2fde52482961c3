#pragma once

#include "engine/input/control_path.hpp"

#include <vector>

namespace quarne::engine {

/// One way to work an action. A composite has no control of its own: the parts that follow it, named "up", "down",
/// "left" and "right", make one direction together.
struct InputBinding {
    /// Never changes, because stored overrides refer to it.
    std::string Id;
    std::string Name;
    std::string Path;
    /// The control schemes that it belongs to, separated by semicolons.
    std::string Groups;
    bool IsComposite = false;
    bool IsPartOfComposite = false;

    bool IsPlain() const { return !IsComposite && !IsPartOfComposite; }

    static void Describe(auto& self, auto& json) {
        json.Field(self.Id, "id");
        json.Field(self.Name, "name");
        json.Field(self.Path, "path");
        json.Field(self.Groups, "groups");
        json.Field(self.IsComposite, "composite");
        json.Field(self.IsPartOfComposite, "part");
    }
};

enum class InputActionKind { Button, Direction };

/// An asset: the named actions of a game with their default bindings.
struct InputActionSet {
    static constexpr std::string_view Extension = ".actions.json";

    struct Action {
        std::string Name;
        InputActionKind Kind = InputActionKind::Button;
        std::vector<InputBinding> Bindings;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Name, "name");
            json.Field(self.Kind, "kind");
            json.Field(self.Bindings, "bindings");
        }
    };

    struct Map {
        std::string Name;
        std::vector<Action> Actions;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Name, "name");
            json.Field(self.Actions, "actions");
        }
    };

    /// Devices that are used together.
    struct ControlScheme {
        std::string Name;
        std::vector<InputDevice> Devices;

        static void Describe(auto& self, auto& json) {
            json.Field(self.Name, "name");
            json.Field(self.Devices, "devices");
        }
    };

    std::vector<Map> Maps;
    std::vector<ControlScheme> ControlSchemes;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Maps, "maps");
        json.Field(self.ControlSchemes, "controlSchemes");
    }
};

}  // namespace quarne::engine
