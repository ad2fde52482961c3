#pragma once

#include "base/signal.hpp"
#include "engine/scene/frame_time.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <span>

namespace quarne::engine {

class Engine;
class Scene;
class TaskPool;

enum class DeviceKind { Desktop, Phone };

struct EngineOptions {
    std::filesystem::path DataFolder;
    /// The built-in resources.
    std::filesystem::path AssetFolder;
    DeviceKind Device = DeviceKind::Desktop;
};

enum class StartupStage { StaticReset, AfterCodeLoad, BeforeSceneLoad, AfterSceneLoad };

struct StartupHook {
    StartupStage Stage;
    std::function<void(Engine&)> Run;
};

/// The callbacks that the scene runs over its components.
enum class ScenePass { FirstFrame, PhysicsStep, Update, LateUpdate, Overlay };

/// The moments of a frame at which services do their work, in order. `Engine::Step` shows what lies between them.
enum class FramePhase {
    PollDevices,
    Input,
    Interface,
    PhysicsStep,
    Animation,
    Layout,
    DrawWorld,
    DrawCanvas,
    DrawOverlay,
    Present,
    /// After the scene has freed what the frame destroyed. What is destroyed here is freed in the next frame.
    End
};

/// One running program: the scene, the clock, the workers and the services. Main thread only.
class Engine {
public:
    explicit Engine(EngineOptions startOptions);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys the scene, joins the workers, then destroys the services, newest first.
    ~Engine();

    const std::filesystem::path& DataFolder() const { return options.DataFolder; }
    const std::filesystem::path& AssetFolder() const { return options.AssetFolder; }
    bool IsPhone() const { return options.Device == DeviceKind::Phone; }

    Scene& GetScene() const { return *scene; }
    TaskPool& Tasks() const { return *tasks; }
    const FrameTime& Time() const { return time; }
    void SetTimeScale(float scale) { time.Scale = scale; }

    /// The engine's one `T`, made on first use from `Engine&` or from nothing.
    template <class T>
    T& Service() {
        if (auto* existing = FindService<T>())
            return *existing;
        if constexpr (std::is_constructible_v<T, Engine&>)
            return AddService<T>(*this);
        else
            return AddService<T>();
    }

    /// Makes a service that needs arguments, before its first use.
    template <class T, class... Args>
    T& AddService(Args&&... arguments) {
        return *static_cast<T*>(KeepService(&ServiceKey<T>, std::make_shared<T>(std::forward<Args>(arguments)...)));
    }

    template <class T>
    T* FindService() const {
        return static_cast<T*>(FindService(&ServiceKey<T>));
    }

    /// Runs the hooks stage by stage, loading the first scene on the way.
    void Start(std::span<const StartupHook> hooks, std::string sceneName);
    /// Runs one frame at the given reading of a monotonic clock.
    void Step(double clockSeconds);
    base::Signal<>& On(FramePhase phase) { return phases[static_cast<std::size_t>(phase)]; }

    /// Raises `Quitting` once; the main loop ends after this frame.
    void Quit();
    bool IsQuitting() const { return quitting; }

    base::Signal<> Quitting;
    /// True when the program goes to the background, false when it returns.
    base::Signal<bool> PauseChanged;
    base::Signal<> LowMemory;

private:
    struct ServiceEntry {
        const void* Key;
        std::shared_ptr<void> Instance;
    };

    template <class T>
    static constexpr char ServiceKey = 0;

    void* FindService(const void* key) const;
    void* KeepService(const void* key, std::shared_ptr<void> instance);
    void AdvanceTime(double clockSeconds);
    void RunPhysicsSteps();
    void Raise(FramePhase phase);

    EngineOptions options;
    FrameTime time;
    std::optional<double> lastClockSeconds;
    double physicsDebt = 0;
    bool quitting = false;
    std::array<base::Signal<>, static_cast<std::size_t>(FramePhase::End) + 1> phases;
    std::unique_ptr<TaskPool> tasks;
    std::unique_ptr<Scene> scene;
    std::vector<ServiceEntry> services;
};

}  // namespace quarne::engine
