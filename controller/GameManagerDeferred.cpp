// Deferred actions and countdowns of the controller. They run as routines of the controller, which is kept
// across scene loads, so a delay outlives the scene that asked for it.
#include "controller/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <exception>

namespace game {

namespace {

// An empty action is allowed everywhere in this group: the delay still runs its course and then
// nothing is called.
void Run(const GameManager::Action& action) {
    if (action) action();
}

}  // namespace

// The action is taken by value because a coroutine outlives the call that created it. A reference
// parameter could dangle by the time the wait ends.
engine::Routine GameManager::NextFrameAction(Action action) {
    co_await engine::NextFrame();
    Run(action);
}

// Waits one frame per count, so 3 runs the action after three frame waits. Zero or a negative
// count skips the loop and runs it without waiting.
engine::Routine GameManager::DelayFrameAction(Action action, int frame) {
    for (; frame > 0; --frame) co_await engine::NextFrame();
    Run(action);
}

engine::Routine GameManager::DelaySecondsAction(Action action, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    Run(action);
}

// Counts game time rather than real time, so it slows with the time scale and stands still while
// PauseGame holds the scale at 0.
engine::Routine GameManager::DelaySecondsActionByTimeScale(Action action, float delay) {
    co_await engine::WaitForSeconds(delay);
    Run(action);
}

// Passes token 0, which marks a delay that has no entry in mRunningDelayActions, so the routine
// leaves the map alone when it ends.
engine::Routine GameManager::DelaySecondsActionByName(std::string name, Action action, float delay) {
    return DelaySecondsActionByNameToken(std::move(name), std::move(action), delay, 0);
}

engine::Routine GameManager::DelaySecondsActionByNameToken(std::string name, Action action, float delay,
                                                           std::uint64_t token) {
    co_await engine::WaitForSecondsRealtime(delay);
    Run(action);
    // Only the entry this routine was stored in goes: a later delay under the same key keeps its own.
    const auto it = mRunningDelayActions.find(name);
    // The name alone can't tell two delays apart. If token 5 was replaced by token 6 under one
    // key, a routine holding 5 finds 6 here and must not erase it.
    if (token != 0 && it != mRunningDelayActions.end() && it->second.token == token) mRunningDelayActions.erase(it);
}

engine::Coroutine GameManager::StartCoroutine(engine::Routine routine) {
    return Singleton<GameManager>::StartCoroutine(std::move(routine));
}

engine::Coroutine GameManager::PushActionNextFrame(Action action) {
    return StartCoroutine(NextFrameAction(std::move(action)));
}

engine::Coroutine GameManager::PushActionDelayFrame(Action action, int delay) {
    return StartCoroutine(DelayFrameAction(std::move(action), delay));
}

engine::Coroutine GameManager::PushActionDelaySeconds(Action action, float delay) {
    return StartCoroutine(DelaySecondsAction(std::move(action), delay));
}

engine::Coroutine GameManager::PushActionDelayGameSeconds(Action action, float delay) {
    return StartCoroutine(DelaySecondsActionByTimeScale(std::move(action), delay));
}

// An empty key gives a plain delay that can't be stopped by name. Otherwise each call takes a
// fresh token, shared by the routine and its entry.
void GameManager::PushActionDelaySeconds(const std::string& key, Action action, float delay) {
    const std::uint64_t token = key.empty() ? 0 : ++mNextDelayToken_;
    engine::Coroutine routine = StartCoroutine(DelaySecondsActionByNameToken(key, std::move(action), delay, token));
    // If no routine was started, an earlier delay under this key stays in place and keeps running.
    if (!routine || key.empty()) return;
    // The delay it replaces would otherwise still run, with nothing left to stop it by.
    auto& entry = mRunningDelayActions[key];
    if (entry.routine) StopCoroutine(entry.routine);
    entry = DelayEntry{std::move(routine), token};
}

// Cancels the delay without running its action. A key with no pending delay is ignored.
void GameManager::StopDelayActionByName(const std::string& key) {
    if (key.empty()) return;
    const auto it = mRunningDelayActions.find(key);
    if (it == mRunningDelayActions.end()) return;
    StopCoroutine(it->second.routine);
    mRunningDelayActions.erase(it);
}

// The two maps are kept in step under the same name, and registering a name again replaces both
// its time and its callback. The time is in milliseconds, as each one-second tick takes off 1000.
void GameManager::RegisterDelayEvent(const std::string& eventName, std::int64_t countDownTime, Action callback) {
    if (eventName.empty() || !callback) return;
    mRegisterTimeCountDownTimes[eventName] = countDownTime;
    mRegisterTimeContDownEvents[eventName] = std::move(callback);
}

void GameManager::RegisterTimeEvent(const std::string& eventName, std::uint64_t timestamp, Action callback) {
    const std::uint64_t now = GetTimeStamp(true);
    // Must come before the unsigned subtraction, which would wrap for a past time. A past event is
    // dropped without its callback, while one due exactly now gets 0 and fires on the next tick.
    if (timestamp < now) return;
    RegisterDelayEvent(eventName, static_cast<std::int64_t>(timestamp - now), std::move(callback));
}

void GameManager::SetIsADShowing(bool showing) {
    mIsAdShowing = showing;
    engine::Log::Info(std::string("IsADShowing = ") + (showing ? "True" : "False"));
}

void GameManager::PushADCloseAction(const Action& action) {
    Run(action);
}

// The flag is tested before the first wait, so with no ad showing the action runs without losing a
// frame.
engine::Routine GameManager::DoADCloseAction(Action action) {
    while (mIsAdShowing) co_await engine::NextFrame();
    Run(action);
}

// Expected once per frame. With 0.75 saved up, a frame of 0.5 gives 1.25: one tick happens and
// 0.25 is carried over.
void GameManager::DoRegisterCountDownEventUpdate() {
    mRegisterTimeContDownIntervalVar += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (mRegisterTimeContDownIntervalVar <= 1) return;
    // One tick a frame at most: a long frame leaves the surplus to the frames after it.
    mRegisterTimeContDownIntervalVar -= 1;
    mRegisterTimeCountDownTemp.clear();
    mRegisterTimeCountDownTempDic.clear();
    for (auto& [name, remaining] : mRegisterTimeCountDownTimes) {
        const std::int64_t next = remaining - 1000;
        mRegisterTimeCountDownTempDic.emplace_back(&remaining, next);
        // A countdown of 2500 goes to 1500, 500, then -500, and so fires on the third tick.
        if (next <= 0) mRegisterTimeCountDownTemp.push_back(name);
    }
    for (const auto& [remaining, next] : mRegisterTimeCountDownTempDic) *remaining = next;
    mRegisterTimeCountDownTempDic.clear();
    // Expired names were collected first because erasing inside the loop over the map would
    // invalidate its iterator.
    for (const std::string& name : mRegisterTimeCountDownTemp) {
        const auto time = mRegisterTimeCountDownTimes.find(name);
        const auto event = mRegisterTimeContDownEvents.find(name);
        if (time == mRegisterTimeCountDownTimes.end() || event == mRegisterTimeContDownEvents.end()) continue;
        Action action = std::move(event->second);
        mRegisterTimeCountDownTimes.erase(time);
        mRegisterTimeContDownEvents.erase(event);
        // Running a frame later keeps callbacks out of this loop, and since both entries are
        // already gone, a callback may register the same name again.
        PushActionNextFrame([action = std::move(action)] {
            try {
                action();
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("DoRegisterCountDownEventUpdate Error <color=0xff0000>") + e.what() +
                                     "</color>");
            } catch (...) {
                engine::Log::Warning("DoRegisterCountDownEventUpdate Error <color=0xff0000>unknown exception</color>");
            }
        });
    }
}

}  // namespace game
