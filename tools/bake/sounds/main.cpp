/*
 * Bakes the interface's sounds and the wind into WAV files. The interface's sounds are listed as
 * notes, which are played, encoded once and written to every path that wants them. The wind is
 * generated as a loop of its own.
 */
#include "bake/common/recipe.hpp"
#include "bake/common/wav_writer.hpp"
#include "bake/sounds/chimes.hpp"
#include "bake/sounds/wind.hpp"

namespace quarne::bake {
namespace {

// Pitches in hertz. All but the error's are of one pentatonic scale, so sounds that overlap still agree.
constexpr float FSharp3 = 185.00f;
constexpr float A3 = 220.00f;
constexpr float D4 = 293.66f;
constexpr float G4 = 392.00f;
constexpr float A4 = 440.00f;
constexpr float D5 = 587.33f;
constexpr float E5 = 659.26f;
constexpr float G5 = 783.99f;
constexpr float D6 = 1174.66f;

struct InterfaceSound {
    /// The audio manager and the widget kit each have their own paths.
    std::vector<std::string_view> Paths;
    // The largest swing of the finished mix. Scaling comes after mixing, so more notes do not make
    // a sound louder.
    float Peak;
    std::vector<Note> Notes;
};

std::vector<InterfaceSound> InterfaceSounds() {
    // A note gives its start, pitch and decay time. Confirm and open rise in pitch, while back,
    // error and close fall.
    return {
        {{"Audio/UI/ui_hover", "UI/Audio/Hover"}, 0.07f, {{0, D6, 0.010f}}},
        {{"Audio/UI/ui_click", "UI/Audio/Click"}, 0.26f, {{0, G5, 0.016f}, {0, G4, 0.022f}}},
        {{"Audio/UI/ui_confirm"}, 0.28f, {{0, D5, 0.06f}, {0.07f, G5, 0.11f}}},
        {{"Audio/UI/ui_back"}, 0.24f, {{0, D5, 0.035f}, {0.06f, G4, 0.06f}}},
        {{"Audio/UI/ui_error", "UI/Audio/Error"}, 0.32f, {{0, A3, 0.05f}, {0.11f, FSharp3, 0.09f}}},
        {{"Audio/UI/ui_menu_open", "UI/Audio/Open"}, 0.22f, {{0, G4, 0.07f}, {0.045f, A4, 0.07f}, {0.09f, D5, 0.12f}}},
        {{"Audio/UI/ui_menu_close", "UI/Audio/Close"}, 0.2f, {{0, D5, 0.05f}, {0.045f, A4, 0.05f}, {0.09f, G4, 0.09f}}},
        {{"UI/Audio/Equip"}, 0.28f, {{0, D4, 0.02f}, {0.035f, E5, 0.04f}, {0.035f, D6, 0.07f}}},
        {{"UI/Audio/Unequip"}, 0.24f, {{0, E5, 0.02f}, {0.045f, D4, 0.045f}}},
    };
}

void BakeSounds(const base::Path& share) {
    const auto write = [&](std::string_view path, const base::Bytes& file) {
        base::WriteAtomically(share / base::Format("assets/Quarne/{0}.wav", path), file);
    };
    for (const auto& sound : InterfaceSounds()) {
        const auto file = EncodeWav(PlayChimes(sound.Notes, sound.Peak), ChimeSampleRate);
        for (const auto path : sound.Paths)
            write(path, file);
    }
    // The wind has a lower sample rate than the chimes, and the file has to state the rate the
    // samples were made with, or it would play at the wrong speed and pitch.
    write("Audio/World/ambient_wind_loop", EncodeWav(BlowWind(), WindSampleRate));
}

}  // namespace
}  // namespace quarne::bake

int main(int argumentCount, char** arguments) {
    return quarne::bake::RunRecipe(argumentCount, arguments, quarne::bake::BakeSounds);
}
