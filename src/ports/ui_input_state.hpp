#pragma once

namespace quarne::ports {

/// What the interface has open, as far as it decides where input goes.
class IUiInputState {
public:
    virtual ~IUiInputState() = default;

    virtual bool IsConsoleOpen() const = 0;
    virtual bool IsSettingsOpen() const = 0;
    virtual bool IsGameplayInputBlocked() const = 0;
    virtual bool HasOpenLayers() const = 0;
};

}  // namespace quarne::ports
