#pragma once

#include "engine/audio/audio_output.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

/// The player's ears: nothing is heard unless one is enabled. Its volume and pause are those of `AudioOutput`.
class AudioListener final : public Component {
    void OnEnable() override { ++Service<AudioOutput>().listeners; }
    void OnDisable() override { --Service<AudioOutput>().listeners; }
};

}  // namespace quarne::engine
