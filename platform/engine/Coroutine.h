#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

namespace detail {

struct Wait {
    // Condition is first checked on a later frame; Async (operations, other routines) as soon as it holds.
    enum class Kind : std::uint8_t { None, Frames, Seconds, Realtime, Condition, Async, EndOfFrame, FixedUpdate };
    Kind kind = Kind::None;
    int frame = 0;                         // frame the wait began
    int untilFrame = 0;                    // Frames: first frame it may resume
    double until = 0;                      // Seconds / Realtime: the clock value to reach
    std::uint64_t epoch = 0;               // EndOfFrame / FixedUpdate: the step it was parked in
    std::function<bool()> keepWaiting;     // Condition, Async
    const RoutineTask* awaited = nullptr;  // Async on another routine: resumed when it ends
};

// One started routine: its frames, what it waits for and who owns it.
struct RoutineTask {
    Routine root;
    std::coroutine_handle<> leaf;  // innermost nested routine, the one to resume
    Wait wait;
    Ref<Behaviour> owner;
    bool hasOwner = false;
    std::string name;
    std::uint64_t seq = 0;  // its current place in the scheduler's resume order
    bool executing = false;
    bool stopRequested = false;
    bool faulted = false;
    bool finished = false;
    std::vector<std::weak_ptr<RoutineTask>> waiters;  // routines awaiting this one
    std::weak_ptr<RoutineTask> self;
};

}  // namespace detail

// Handle to a started routine. Copyable; `co_await` it to wait for it to end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::RoutineTask> t) : task_(std::move(t)) {}

    // True while the routine runs: false once it ended, threw or was stopped, and for a refused start.
    explicit operator bool() const { return task_ && !task_->finished; }
    bool operator==(const Coroutine& o) const { return task_ == o.task_; }
    const std::shared_ptr<detail::RoutineTask>& task() const { return task_; }

    struct Awaiter {
        std::shared_ptr<detail::RoutineTask> target;
        bool await_ready() const noexcept { return !target || target->finished; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{task_}; }

private:
    std::shared_ptr<detail::RoutineTask> task_;
};

// Drives every routine. Behaviours start theirs through StartCoroutine; engine code
// may run owner-less routines here (they end at Runtime::Reset).
class Routines {
public:
    static Coroutine Start(Routine r, Behaviour* owner = nullptr, std::string name = {});
    static void Stop(const Coroutine& c);
    // `includeInvokes` false spares the Invoke timers (StopAllCoroutines).
    static void StopAll(Behaviour* owner, bool includeInvokes = true);
    // `prefix` matches names starting with `name`.
    static void StopNamed(Behaviour* owner, std::string_view name, bool prefix = false);
    static bool AnyNamed(const Behaviour* owner, std::string_view name, bool prefix = false);
    static std::size_t RunningCount();
    // Runs the routine on the calling thread, now, until it ends: a wait for the next frame goes on at once, a
    // nested routine runs to its end, and any other wait (seconds, a condition, an operation, another started
    // routine) ends the run there, the rest unrun. True when it ran to its end.
    static bool RunSynchronously(Routine r);

    // Frame steps.
    static void TickRoutines();
    static void TickEndOfFrame();
    static void TickFixedUpdate();
    static void Clear();

private:
    template <class Pred>
    static void StopMatching(Behaviour* owner, Pred pred);
};

// Owner-less routine (engine services, tests).
inline Coroutine RunRoutine(Routine r) {
    return Routines::Start(std::move(r));
}

}  // namespace engine
