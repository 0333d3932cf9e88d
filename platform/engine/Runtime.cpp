/*
 * Runs the engine frame by frame: each Step takes the elapsed real time through a fixed sequence
 * of phases. In a phase, registered systems with a negative order tick first, then the behaviours,
 * then the remaining systems. Modules plug in through AddSystem and the hook lists, all held with
 * the frame, pause and quit flags in the single state that RT returns. Boot loads the first scene
 * between two sets of hooks, and frames can follow from there. Reset and Quit both tear down
 * objects and routines, but only Reset restores the flags so that the engine can run again.
 */
#include "platform/engine/Runtime.h"

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Sizes the per-phase array, so SceneActivation must stay the last enumerator; a phase placed
// after it would index past the end.
constexpr int kPhaseCount = static_cast<int>(FramePhase::SceneActivation) + 1;

struct System {
    SystemId id;
    std::string name;
    std::function<void()> tick;
    int order;
};

struct RuntimeState {
    // Each sorted by order, then registration. Copied on change, so a tick walks the list it
    // began with while systems come and go, and ticking itself copies nothing.
    std::shared_ptr<const std::vector<System>> systems[kPhaseCount];
    std::vector<std::function<void()>> resetHooks;
    std::vector<std::function<void(bool)>> pauseHooks;
    std::vector<std::function<void()>> quitHooks;
    std::vector<std::function<void()>> beforeFirstScene;
    std::vector<std::function<void()>> afterFirstScene;
    // Incremented before use, so the first system gets id 1 and 0 is free to mean none. Reset
    // leaves it alone because systems stay registered.
    SystemId nextSystem = 0;
    FramePhase phase = FramePhase::Time;
    bool inFrame = false;
    bool quitting = false;
    bool paused = false;
};

// Built on the first call, which lets ENGINE_RESET_HOOK register during static initialization,
// whatever order the source files are initialized in.
RuntimeState& RT() {
    static RuntimeState s;
    return s;
}

// `before`: systems with a negative order (they run ahead of the phase's behaviours).
void TickSystems(FramePhase phase, bool before) {
    // Holding the pointer keeps this list alive if a tick adds or removes systems. A system
    // removed during the walk can therefore still tick in this pass; the change shows when the
    // list is next fetched, which for the same phase may be its second pass.
    const std::shared_ptr<const std::vector<System>> list = RT().systems[static_cast<int>(phase)];
    if (!list) return;
    for (const System& s : *list)
        if ((s.order < 0) == before) s.tick();
}

// With systems of order -5, 0 and 3, the -5 system ticks, then the behaviours run, then 0 and 3
// tick.
void Phase(FramePhase phase, void (*behaviours)() = nullptr) {
    RT().phase = phase;
    TickSystems(phase, true);
    if (behaviours) behaviours();
    TickSystems(phase, false);
}

void PauseAll(bool paused) {
    Lifecycle::Broadcast([paused](Behaviour* b) { b->OnApplicationPause(paused); });
    // Walks a copy, since a hook that registers another would otherwise invalidate the iteration.
    for (auto& hook : std::vector<std::function<void(bool)>>(RT().pauseHooks)) hook(paused);
}

// Time decides how many steps run, so a frame can have none or several. Without one, pending
// Starts wait for the Start phase.
void FixedSteps() {
    RT().phase = FramePhase::FixedStep;
    bool first = true;
    while (Time::BeginFixedStep()) {
        if (first) {
            // Behaviours made since the last Start step start before their first FixedUpdate.
            Lifecycle::RunStarts();
            first = false;
        }
        TickSystems(FramePhase::FixedStep, true);
        Lifecycle::RunFixedUpdate();
        TickSystems(FramePhase::FixedStep, false);
        // Comes after both system passes, so routines waiting on the fixed step resume once its
        // systems have ticked.
        Routines::TickFixedUpdate();
        Time::EndFixedStep();
    }
}

}  // namespace

void Runtime::Step(double realSeconds) {
    RuntimeState& s = RT();
    // A behaviour, system or hook that calls Step during a frame would otherwise restart the
    // phases in the middle of the running one.
    if (s.inFrame) {
        Log::Error("Runtime::Step called inside a frame; ignored");
        return;
    }
    MainThread::MarkCurrent();
    ObjectStore::Scope scope;  // objects destroyed during the frame free their memory at its end
    s.inFrame = true;
    Time::BeginFrame(realSeconds);
    // Reads the delta after BeginFrame has taken in realSeconds, and uses the unscaled one so that
    // the time scale does not slow this clock.
    Clock::AdvanceSeconds(Time::unscaledDeltaTime());
    Phase(FramePhase::Time);
    Phase(FramePhase::Input, [] { MainThread::Drain(); });
    FixedSteps();
    Phase(FramePhase::Start, [] { Lifecycle::RunStarts(); });
    Phase(FramePhase::Update, [] { Lifecycle::RunUpdate(); });
    Phase(FramePhase::AsyncCompletion);
    Phase(FramePhase::Routines, [] { Routines::TickRoutines(); });
    Phase(FramePhase::Tweens);
    Phase(FramePhase::Animation);
    Phase(FramePhase::LateUpdate, [] { Lifecycle::RunLateUpdate(); });
    Phase(FramePhase::Render);
    Phase(FramePhase::EndOfFrame, [] { Routines::TickEndOfFrame(); });
    Phase(FramePhase::Destruction, [] {
        ObjectStore::ProcessQueue();
        Lifecycle::Compact();
    });
    // Loads come last, so a new scene gets Awake and OnEnable now and its Start in the next frame.
    Phase(FramePhase::SceneActivation, [] { SceneManager::ProcessLoads(); });
    s.inFrame = false;
}

void Runtime::RunFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) Step(dt);
}

// Rounds to the nearest whole frame, with an exact half going down: 1.25 s at 0.5 s gives 2.5 +
// 0.5 - 1e-9, cut to 2. Negative seconds run no frames.
void Runtime::RunSeconds(double seconds, double dt) {
    if (dt <= 0) return;
    // Whole frames; the rounding guard keeps 1.0 s at 60 frames, not 61.
    const int frames = static_cast<int>(seconds / dt + 0.5 - 1e-9);
    RunFrames(std::max(frames, 0), dt);
}

bool Runtime::RunUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(dt);
    }
    // Checks once more for the effect of the last frame, so with maxFrames 0 the predicate is
    // still asked once.
    return pred();
}

void Runtime::Reset() {
    RuntimeState& s = RT();
    // Objects go before the scenes, because a Scene holds its roots as plain pointers and does not
    // destroy them itself.
    ObjectStore::DestroyAll();
    Routines::Clear();
    // The core, in this order; every other module's state comes back through its reset hook.
    SceneManager::Internal_Reset();
    Lifecycle::Internal_Reset();
    MainThread::Internal_Reset();
    ProjectSettings::Internal_Reset();
    Time::Internal_Reset();
    // Must follow both resets above: the settings supply the value, and resetting Time afterwards
    // could overwrite it.
    Time::SetFixedDeltaTime(ProjectSettings::fixedTimestep());
    for (auto& hook : std::vector<std::function<void()>>(s.resetHooks)) hook();
    // Module state cleared by the hooks may have created objects: one more sweep.
    ObjectStore::DestroyAll();
    s.quitting = false;
    s.paused = false;
    s.inFrame = false;
    s.phase = FramePhase::Time;
}

void Runtime::Quit() {
    RuntimeState& s = RT();
    if (s.quitting) return;
    // Set before any callback, so a Quit called from OnApplicationQuit or a quit hook returns at
    // once.
    s.quitting = true;
    Application::SetIsQuitting(true);
    Lifecycle::Broadcast([](Behaviour* b) { b->OnApplicationQuit(); });
    for (auto& hook : std::vector<std::function<void()>>(s.quitHooks)) hook();
    ObjectStore::DestroyAll();
    Routines::Clear();
}

bool Runtime::IsQuitting() {
    return RT().quitting;
}

void Runtime::SetPaused(bool paused) {
    RuntimeState& s = RT();
    if (s.paused == paused) return;
    // Stored before the broadcasts, so callbacks that ask IsPaused get the new state. Setting the
    // same state twice sends nothing.
    s.paused = paused;
    if (paused) {
        SendFocus(false);
        PauseAll(true);
    } else {
        PauseAll(false);
        SendFocus(true);
    }
}

bool Runtime::IsPaused() {
    return RT().paused;
}

void Runtime::SendFocus(bool focused) {
    Lifecycle::Broadcast([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Runtime::SendLowMemory() {
    Lifecycle::Broadcast([](Behaviour* b) { b->OnLowMemory(); });
    Application::lowMemory().Invoke();
}

SystemId Runtime::AddSystem(FramePhase phase, std::string name, std::function<void()> tick, int order) {
    RuntimeState& s = RT();
    auto& current = s.systems[static_cast<int>(phase)];
    auto list = current ? std::make_shared<std::vector<System>>(*current) : std::make_shared<std::vector<System>>();
    System sys{++s.nextSystem, std::move(name), std::move(tick), order};
    // Finds the place after all systems of equal order, which keeps registration order on ties:
    // adding order 0 to 0, 0, 5 inserts at index 2.
    auto at = std::upper_bound(list->begin(), list->end(), order, [](int o, const System& x) { return o < x.order; });
    list->insert(at, std::move(sys));
    current = std::move(list);
    return s.nextSystem;
}

void Runtime::RemoveSystem(SystemId id) {
    const auto matches = [id](const System& s) { return s.id == id; };
    for (auto& current : RT().systems) {
        // Copies just a list that holds the id; an unknown id changes nothing.
        if (!current || std::none_of(current->begin(), current->end(), matches)) continue;
        auto list = std::make_shared<std::vector<System>>(*current);
        std::erase_if(*list, matches);
        current = std::move(list);
    }
}

void Runtime::AddResetHook(std::function<void()> hook) {
    // Empty functions are dropped here because calling one later would throw
    // std::bad_function_call. The other hook lists do the same.
    if (hook) RT().resetHooks.push_back(std::move(hook));
}

void Runtime::AddPauseHook(std::function<void(bool)> hook) {
    if (hook) RT().pauseHooks.push_back(std::move(hook));
}

void Runtime::AddQuitHook(std::function<void()> hook) {
    if (hook) RT().quitHooks.push_back(std::move(hook));
}

void Runtime::AddBeforeFirstSceneLoad(std::function<void()> hook) {
    if (hook) RT().beforeFirstScene.push_back(std::move(hook));
}

void Runtime::AddAfterFirstSceneLoad(std::function<void()> hook) {
    if (hook) RT().afterFirstScene.push_back(std::move(hook));
}

void Runtime::Boot(const std::string& firstScene) {
    MainThread::MarkCurrent();
    Time::SetFixedDeltaTime(ProjectSettings::fixedTimestep());
    for (auto& hook : std::vector<std::function<void()>>(RT().beforeFirstScene)) hook();
    // Loads at once instead of queueing, so the scene is awake before the next hooks run, while
    // Start still waits for a Step.
    SceneManager::LoadSceneNow(firstScene);
    for (auto& hook : std::vector<std::function<void()>>(RT().afterFirstScene)) hook();
}

// Keeps the last phase entered, so after a completed frame it still reads SceneActivation;
// IsInFrame tells whether a frame is running.
FramePhase Runtime::phase() {
    return RT().phase;
}

bool Runtime::IsInFrame() {
    return RT().inFrame;
}

}  // namespace engine
