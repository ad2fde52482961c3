#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

#include <array>

namespace quarne::engine {
struct AudioClip;
class AudioSource;
}  // namespace quarne::engine

namespace quarne::ui {

enum class QuarneUiSound { Hover, Click, Open, Close, Error, Equip, Unequip };

/// Plays the short sounds of the widgets, also while the game's audio is paused.
class QuarneUiAudioService final : public engine::Component {
public:
    /// In the order of `QuarneUiSound`. Any may be empty.
    using Clips = std::array<engine::Asset<engine::AudioClip>, static_cast<std::size_t>(QuarneUiSound::Unequip) + 1>;

    static QuarneUiAudioService& Shared(engine::Engine& engine);

    /// Plays over what is playing already. The clips are looked up once, so one that is missing then stays silent.
    void Play(QuarneUiSound sound);
    /// Uses these clips in place of the game's own.
    void Configure(Clips replacements) { clips = std::move(replacements); }

private:
    void OnCreate() override;

    engine::Handle<engine::AudioSource> source;
    std::optional<Clips> clips;
};

}  // namespace quarne::ui
