/*
 * Stands in for the terrain world and leaves it to the test when a load ends. ReloadTerrain only
 * counts the call and marks a load as running; FinishLoad or FailLoad later ends it and raises the
 * matching signal. The public fields are what the port's queries answer with, so a test can also
 * set them directly.
 */
#pragma once

#include "ports/runtime_world_application_port.hpp"

namespace quarne::tests {

/// A world whose load the test finishes or fails by hand.
class FakeWorld : public ports::IRuntimeWorldApplicationPort {
public:
    engine::SceneObject* Player = nullptr;
    /// When set, composing fails with it.
    std::string CompositionError;
    bool Available = true;
    bool Loaded = false;
    bool Loading = false;
    int Reloads = 0;

    void FinishLoad() {
        // Both flags change before the signal goes out, so a handler that asks the port already
        // sees the finished load.
        Loading = false;
        Loaded = true;
        completed.Raise();
    }
    void FailLoad(const std::string& error) {
        // Loaded is left as it was, which after ReloadTerrain means false.
        Loading = false;
        failed.Raise(error);
    }

    engine::SceneObject* LocalPlayer() override { return Player; }
    bool IsTerrainAvailable() override { return Available; }
    bool IsTerrainLoaded() override { return Loaded; }
    bool IsTerrainLoading() override { return Loading; }
    base::Signal<std::string>& TerrainStatusChanged() override { return status; }
    base::Signal<float>& TerrainProgressChanged() override { return progress; }
    base::Signal<std::string>& TerrainDebugMessageAdded() override { return debugMessage; }
    base::Signal<>& TerrainLoadingCompleted() override { return completed; }
    base::Signal<std::string>& TerrainLoadingFailed() override { return failed; }
    bool EnsureWorldReady(std::string& error) override {
        error = CompositionError;
        return error.empty();
    }
    void ReloadTerrain() override {
        ++Reloads;
        Loaded = false;
        Loading = true;
    }

private:
    base::Signal<std::string> status, debugMessage, failed;
    base::Signal<float> progress;
    base::Signal<> completed;
};

}  // namespace quarne::tests
