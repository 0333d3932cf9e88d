#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
struct Wait;
}  // namespace detail

// A routine: a C++20 coroutine that waits with co_await and is driven by the frame loop.
// It starts suspended; StartCoroutine runs it at once up to its first wait.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;  // the routine awaiting this one, when nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Runs the child inside this routine and continues when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True while it holds a coroutine that has not run to its end.
    explicit operator bool() const { return h_ && !h_.done(); }
    Handle handle() const { return h_; }
    void Reset() {
        if (h_) std::exchange(h_, {}).destroy();
    }

    // `co_await Child();` — the child stays owned by this awaiter until it ends.
    NestedAwaiter operator co_await() && { return NestedAwaiter{h_}; }

private:
    Handle h_;
};

namespace detail {
// Records what the awaiting routine waits for and parks it.
void Park(Routine::Handle h, Wait&& w);
}  // namespace detail

// The shared parts of the waits that always park the routine.
struct ParkingWait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes on the next frame's routine step.
struct NextFrame : ParkingWait {
    void await_suspend(Routine::Handle h) const;
};

// Resumes `frames` frames later (at least one).
struct WaitFrames : ParkingWait {
    int frames = 1;
    explicit WaitFrames(int n) : frames(n) {}
    void await_suspend(Routine::Handle h) const;
};

// Scaled time: does not advance while the time scale is 0.
struct WaitForSeconds : ParkingWait {
    double seconds = 0;
    explicit WaitForSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};

struct WaitForSecondsRealtime : ParkingWait {
    double seconds = 0;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};

// Continues at once when the predicate already holds, else checked every routine step.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// After rendering, in this frame's end-of-frame step.
struct WaitForEndOfFrame : ParkingWait {
    void await_suspend(Routine::Handle h) const;
};

// After the next fixed step's FixedUpdate and physics.
struct WaitForFixedUpdate : ParkingWait {
    void await_suspend(Routine::Handle h) const;
};

// Derive and override keepWaiting(); `co_await instruction` waits while it answers true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

struct CustomYieldAwaiter {
    const CustomYieldInstruction* instruction;
    bool await_ready() const { return !instruction->keepWaiting(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline CustomYieldAwaiter operator co_await(const CustomYieldInstruction& y) {
    return CustomYieldAwaiter{&y};
}

}  // namespace engine
