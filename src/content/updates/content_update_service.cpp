/*
 * Runs the content update as a chain of coroutines: one for the whole run, one for the pair of
 * channels and one for each channel. The channel routine turns exceptions into `Failed` signals,
 * which lets the next channel go ahead, and the outer one closes the run.
 */
#include "content/updates/content_update_service.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "content/updates/content_update_paths.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/math.hpp"

namespace quarne::content {
namespace {

/// Each of the two channels has this much of the progress bar.
constexpr float ChannelShare = 0.5f;

}  // namespace

void ContentUpdateService::CheckAll(const shell::ContentUpdateStartupConfiguration& settings) {
    if (!running)
        StartRoutine(Run(settings));
}

// The settings are taken by value, because a reference could dangle once the routine is suspended.
engine::Routine ContentUpdateService::Run(shell::ContentUpdateStartupConfiguration settings) {
    lastError.clear();
    running = true;
    try {
        co_await UpdateBothChannels(std::move(settings));
    } catch (const std::exception& error) {
        // Whatever still escapes is logged and dropped, so the lines below run and nobody waits
        // for `Completed` in vain.
        engine::LogCallbackError("ContentUpdateService", error);
    }
    // Cleared before the signal, so that a listener can start another run from its handler.
    running = false;
    Completed.Raise();
}

engine::Routine ContentUpdateService::UpdateBothChannels(shell::ContentUpdateStartupConfiguration settings) {
    // Zero or a negative setting becomes 1.
    const int timeout = std::max(1, settings.RequestTimeoutSeconds);
    const std::string resources(ResourcesChannel);
    co_await UpdateChannel({resources, resources, settings.ResourcesManifestUrl, timeout}, 0);

    if (base::IsBlank(settings.LocationId)) {
        Fail("В настройках отсутствует locationId для проверки карты.");
    } else if (base::IsBlank(settings.MapManifestUrl)) {
        Fail("В настройках отсутствует URL manifest карты.");
    } else {
        // The manifest is expected to say "map", while the files go into the location's own
        // channel.
        co_await UpdateChannel({std::string(MapManifestChannel), ContentUpdatePaths::MapChannel(settings.LocationId),
                                settings.MapManifestUrl, timeout},
                               ChannelShare);
    }
}

engine::Routine ContentUpdateService::UpdateChannel(ChannelSource source, float progressOffset) {
    if (base::IsBlank(source.ManifestUrl)) {
        Fail("Для канала " + source.Name + " не задан URL manifest.");
        co_return;
    }
    std::string_view stage = "подготовки";
    try {
        ChannelUpdate update(GetEngine(), source, [=, this](const std::string& message, float fraction) {
            // Maps the channel's fraction to its half of the bar: 0.4 of the map, whose offset is
            // 0.5, gives 0.5 + 0.5 * 0.4 = 0.7.
            Progress.Raise(message, engine::Clamp01(progressOffset + ChannelShare * fraction));
        });
        stage = "обновления";
        // Without a version nothing is announced.
        if (const auto version = co_await update.Run())
            ChannelUpdated.Raise(source.Name, *version);
    } catch (const ChannelFailure& failure) {
        Fail(failure.what());
    } catch (const std::exception& error) {
        Fail(base::Format("Ошибка {0} канала {1}: {2}", stage, source.Name, error.what()));
    }
}

void ContentUpdateService::Fail(const std::string& message) {
    // Stored before the signal, so a listener can already read it. Only the latest failure is
    // kept.
    lastError = message;
    base::LogError("[CONTENT UPDATE] " + message);
    Failed.Raise(message);
}

}  // namespace quarne::content
