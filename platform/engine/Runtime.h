#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class FramePhase {
    Time,
    Input,
    FixedStep,
    Start,
    Update,
    AsyncCompletion,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Render,
    EndOfFrame,
    Destruction,
    SceneActivation,
};

using SystemId = std::uint64_t;

// The frame driver. One Step is one frame, through the phases in FramePhase order.
class Runtime {
public:
    static void Step(double realSeconds);
    static void RunFrames(int n, double dt = 1.0 / 60.0);
    static void RunSeconds(double seconds, double dt = 1.0 / 60.0);
    // Steps until `pred` holds (checked before each frame); false if it never did.
    static bool RunUntil(const std::function<bool()>& pred, int maxFrames, double dt = 1.0 / 60.0);

    // Destroys every object, scene and asset, resets time and runs the reset hooks.
    // Instance ids keep increasing. Systems and hooks stay registered.
    static void Reset();
    // OnApplicationQuit to every behaviour, the quit hooks, then destroys everything.
    static void Quit();
    static bool IsQuitting();
    // Backgrounding: focus(false), pause(true). Returning: pause(false), focus(true).
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SendFocus(bool focused);
    static void SendLowMemory();

    // Module hooks. A system ticks in its phase, by `order` (ties: registration order);
    // systems with a negative order run before the behaviours of that phase, the rest after.
    // FixedStep systems tick once per fixed step.
    static SystemId AddSystem(FramePhase phase, std::string name, std::function<void()> tick, int order = 0);
    static void RemoveSystem(SystemId id);
    // Static state: whatever keeps state beyond one object puts it back to its start in a static
    // Internal_Reset(), registered where the state is defined (ENGINE_RESET_HOOK below, or lazily on first
    // use), so Reset alone gives a clean engine and test fixtures call nothing else.
    static void AddResetHook(std::function<void()> hook);
    // Run after the behaviours' OnApplicationPause (with the same flag), and after their
    // OnApplicationQuit, before anything is destroyed. Like systems, they survive Reset.
    static void AddPauseHook(std::function<void(bool)> hook);
    static void AddQuitHook(std::function<void()> hook);

    // Start-up: before the first scene's Awake, and after its OnEnable (before any Start).
    static void AddBeforeFirstSceneLoad(std::function<void()> hook);
    static void AddAfterFirstSceneLoad(std::function<void()> hook);
    static void Boot(const std::string& firstScene);

    static FramePhase phase();
    static bool IsInFrame();
};

}  // namespace engine

#define ENGINE_RESET_CAT_(a, b) a##b
#define ENGINE_RESET_CAT(a, b) ENGINE_RESET_CAT_(a, b)
// At namespace scope in the .cpp that defines the state: Runtime::Reset calls `fn` (a static Internal_Reset).
#define ENGINE_RESET_HOOK(fn)                                                                                \
    namespace {                                                                                              \
    [[maybe_unused]] const bool ENGINE_RESET_CAT(engine_reset_hook_,                                         \
                                                 __COUNTER__) = (::engine::Runtime::AddResetHook(fn), true); \
    }
