/*
 * Holds the player's control settings as plain records, one part for desktop and one for mobile,
 * each with its own camera defaults. The records describe themselves to a JSON object field by
 * field and compare by value. Beside the two parts lies a flat set of fields from the older
 * layout; when a document lacks the desktop part, the store copies those fields across after
 * reading. The ranges are enforced by the store's normalisation and not here, so a record may hold
 * out-of-range numbers until then.
 */
#pragma once

namespace quarne::shell {

/// Distances are in metres, angles in degrees and times in seconds.
struct CameraSettings {
    // Zero lies outside the normalised range of 2.2 to 7.5, so usable values come from the derived
    // types' constructors.
    float Distance = 0;
    float ShoulderOffsetX = 0;
    float VerticalArmLength = 0;
    float CameraSide = 0;
    float CollisionRadius = 0;
    // Normalised to -89 to -5, while the maximum goes to 5 to 89, so the lower limit stays below
    // the upper one.
    float PitchMin = 0;
    float PitchMax = 0;
    float BodyRotationSharpness = 0;
    float OrbitHalfLife = 0;
    float PositionDampingX = 0;
    float PositionDampingY = 0;
    float PositionDampingZ = 0;

    // The type of self is deduced, so one body takes a record that is being filled and a const one
    // alike. The strings are the keys in the document; changing one cuts off the value stored
    // under the old key.
    static void Describe(auto& self, auto& json) {
        json.Field(self.Distance, "Distance");
        json.Field(self.ShoulderOffsetX, "ShoulderOffsetX");
        json.Field(self.VerticalArmLength, "VerticalArmLength");
        json.Field(self.CameraSide, "CameraSide");
        json.Field(self.CollisionRadius, "CollisionRadius");
        json.Field(self.PitchMin, "PitchMin");
        json.Field(self.PitchMax, "PitchMax");
        json.Field(self.BodyRotationSharpness, "BodyRotationSharpness");
        json.Field(self.OrbitHalfLife, "OrbitHalfLife");
        json.Field(self.PositionDampingX, "PositionDampingX");
        json.Field(self.PositionDampingY, "PositionDampingY");
        json.Field(self.PositionDampingZ, "PositionDampingZ");
    }
    bool operator==(const CameraSettings&) const = default;
};

// Adds no field, so the inherited description and equality cover it whole.
struct DesktopCameraSettings : CameraSettings {
    constexpr DesktopCameraSettings()
        : CameraSettings{
              .Distance = 4.2f,
              .ShoulderOffsetX = 0.35f,
              .VerticalArmLength = 0.35f,
              .CameraSide = 0.55f,
              .CollisionRadius = 0.15f,
              .PitchMin = -75,
              .PitchMax = 78,
              .BodyRotationSharpness = 18,
              .OrbitHalfLife = 0.025f,
              .PositionDampingX = 0.08f,
              .PositionDampingY = 0.1f,
              .PositionDampingZ = 0.06f,
          } {}

    static constexpr DesktopCameraSettings CreateDefaults() { return {}; }
};

// Nearer than on desktop, 3.7 against 4.2, and with a smaller pitch span: -68 to 72 is 140
// degrees, where desktop has 153.
struct MobileCameraSettings : CameraSettings {
    constexpr MobileCameraSettings()
        : CameraSettings{
              .Distance = 3.7f,
              .ShoulderOffsetX = 0.25f,
              .VerticalArmLength = 0.3f,
              .CameraSide = 0.5f,
              .CollisionRadius = 0.2f,
              .PitchMin = -68,
              .PitchMax = 72,
              .BodyRotationSharpness = 16,
              .OrbitHalfLife = 0.045f,
              .PositionDampingX = 0.1f,
              .PositionDampingY = 0.12f,
              .PositionDampingZ = 0.08f,
          } {}

    static constexpr MobileCameraSettings CreateDefaults() { return {}; }
};

struct DesktopControlsSettings {
    float MouseSensitivity = 1;
    float CameraSmoothing = 0;
    bool InvertMouseX = false;
    bool InvertMouseY = false;
    bool HoldToSprint = true;
    float GamepadSensitivity = 1;
    bool GamepadInvertY = false;
    bool GamepadVibration = true;
    DesktopCameraSettings Camera;

    static void Describe(auto& self, auto& json) {
        DescribeDevices(self, json);
        // Described apart from the devices because the flat layout has no camera.
        json.Field(self.Camera, "Camera");
    }

    /// The fields that the flat layout has under the same names.
    static void DescribeDevices(auto& self, auto& json) {
        // Self may be this record or the flat one, so both must keep these eight member names.
        json.Field(self.MouseSensitivity, "MouseSensitivity");
        json.Field(self.CameraSmoothing, "CameraSmoothing");
        json.Field(self.InvertMouseX, "InvertMouseX");
        json.Field(self.InvertMouseY, "InvertMouseY");
        json.Field(self.HoldToSprint, "HoldToSprint");
        json.Field(self.GamepadSensitivity, "GamepadSensitivity");
        json.Field(self.GamepadInvertY, "GamepadInvertY");
        json.Field(self.GamepadVibration, "GamepadVibration");
    }
    bool operator==(const DesktopControlsSettings&) const = default;
};

struct MobileControlsSettings {
    float LookSensitivity = 1;
    float JoystickSize = 1;
    float ControlsOpacity = 0.8f;
    bool AimAssist = true;
    bool Vibration = true;
    MobileCameraSettings Camera;

    static void Describe(auto& self, auto& json) {
        json.Field(self.LookSensitivity, "LookSensitivity");
        json.Field(self.JoystickSize, "JoystickSize");
        json.Field(self.ControlsOpacity, "ControlsOpacity");
        json.Field(self.AimAssist, "AimAssist");
        json.Field(self.Vibration, "Vibration");
        json.Field(self.Camera, "Camera");
    }
    bool operator==(const MobileControlsSettings&) const = default;
};

struct ControlsSettingsData {
    DesktopControlsSettings Desktop;
    MobileControlsSettings Mobile;

    // The flat layout of older documents. Only the migration reads these.
    float MouseSensitivity = 1;
    // The flat defaults equal those of the two parts, so migrating an untouched record changes
    // nothing.
    float CameraSmoothing = 0;
    bool InvertMouseX = false;
    bool InvertMouseY = false;
    bool HoldToSprint = true;
    float GamepadSensitivity = 1;
    bool GamepadInvertY = false;
    bool GamepadVibration = true;
    float TouchLookSensitivity = 1;
    float TouchJoystickSize = 1;
    float TouchControlsOpacity = 0.8f;
    bool TouchAimAssist = true;
    bool TouchVibration = true;

    static void Describe(auto& self, auto& json) {
        // The store searches the text for this quoted key to tell the layouts apart, so renaming
        // it here alone would make new documents look old.
        json.Field(self.Desktop, "Desktop");
        json.Field(self.Mobile, "Mobile");
        DesktopControlsSettings::DescribeDevices(self, json);
        json.Field(self.TouchLookSensitivity, "TouchLookSensitivity");
        json.Field(self.TouchJoystickSize, "TouchJoystickSize");
        json.Field(self.TouchControlsOpacity, "TouchControlsOpacity");
        json.Field(self.TouchAimAssist, "TouchAimAssist");
        json.Field(self.TouchVibration, "TouchVibration");
    }
    // The flat fields count too, so records with equal parts can still differ.
    bool operator==(const ControlsSettingsData&) const = default;
};

}  // namespace quarne::shell
