/*
 * Runs coroutines as tasks, each holding its innermost suspended frame (the leaf) and a Wait that
 * says when to resume it. Awaiting something fills a Wait and parks the task at the end of one
 * shared list; the tick functions walk that list and resume what is ready. A nested routine runs
 * under its parent's task, moving the leaf down and back without going through the list. A started
 * task ends in Finish, whether it returned, threw, was stopped or lost its owner, and Finish deals
 * with the routines waiting on it. The shared state has no lock, so starting, stopping and ticking
 * must stay on one thread.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

using detail::RoutineTask;
using detail::Wait;

namespace {

// A task's place in the resume order: re-listed each time it parks, so ticks resume routines in
// the order their waits began. Entries left behind by a later park are skipped and compacted.
struct Entry {
    std::uint64_t seq;
    std::shared_ptr<RoutineTask> task;
    // Each park gives the task a new number, so at most one of its entries matches. A task listed
    // as 5 and parked again as 8 is skipped at entry 5.
    bool current() const { return seq == task->seq && !task->finished; }
};

struct SchedulerState {
    std::vector<Entry> tasks;
    std::uint64_t nextSeq = 0;
    std::uint64_t endOfFrameEpoch = 1;
    std::uint64_t fixedEpoch = 1;
    // Set when an entry may have gone out of date, so that Compact scans the list only when there
    // is something to remove.
    bool stale = false;
};

SchedulerState& R() {
    static SchedulerState s;
    return s;
}

// "routine 'Fly' of Enemy on 'Enemy(Clone)'", for the log.
std::string RoutineCallee(const RoutineTask& t) {
    std::string out = "routine";
    // A leading '\x01' marks the names that StopAll treats as invokes; they are left out of the
    // log text.
    if (!t.name.empty() && t.name.front() != '\x01') out += " '" + t.name + "'";
    if (t.hasOwner) out += " of " + GameCall::Describe(t.owner.get());
    return out;
}

// A deactivated object counts as gone, so its routines end instead of pausing. The behaviour's own
// enabled flag is not looked at.
bool OwnerGone(const RoutineTask& t) {
    if (!t.hasOwner) return false;
    Behaviour* b = t.owner.get();
    return !b || ObjectStore::IsDestroying(b) || !b->gameObject() || !b->gameObject()->activeInHierarchy();
}

// Declared ahead because Resume and Finish call each other.
void Finish(const std::shared_ptr<RoutineTask>& t);

void Resume(const std::shared_ptr<RoutineTask>& t) {
    // A coroutine that is already running must not be resumed again, which could otherwise happen
    // when its own body leads back here.
    if (t->finished || t->executing) return;
    if (t->stopRequested || OwnerGone(*t)) {
        Finish(t);
        return;
    }
    ObjectStore::Scope scope;
    // Cleared first, because the body sets its next wait by parking during resume().
    t->wait = Wait{};
    t->executing = true;
    t->leaf.resume();
    t->executing = false;
    // A routine that stops itself cannot have its frames destroyed while they run: Finish returns
    // early for it, leaving only the flag, and the ending is done here.
    if (t->stopRequested || t->faulted || !t->root) Finish(t);
}

void Finish(const std::shared_ptr<RoutineTask>& t) {
    if (t->finished || t->executing) return;
    // Ran to its end or threw, as opposed to stopped or orphaned by its owner.
    const bool ended = !t->stopRequested && (!t->root || t->faulted);
    // Set before the frames are destroyed: destructors of their locals run then, and a call that
    // leads back to this task must find it finished.
    t->finished = true;
    t->root.Reset();  // destroys the nested frames with it
    t->wait = Wait{};
    R().stale = true;
    // Routines waiting on this one go on at once if it ended; a stopped one never ends for them.
    auto waiters = std::move(t->waiters);
    t->waiters.clear();
    // A waiter may have been destroyed, or have moved on to another wait, since it registered; the
    // `awaited` pointer shows whether it is still waiting for this task.
    for (auto& w : waiters) {
        auto p = w.lock();
        if (!p || p->finished || p->stopRequested || p->wait.awaited != t.get()) continue;
        // The waiter's own condition takes a finished task as done, so after a stop it is replaced
        // by one that always holds; otherwise the next tick would resume the waiter.
        if (ended)
            Resume(p);
        else
            p->wait.keepWaiting = [] { return true; };
    }
}

// Summed frame deltas drift below exact sums (6 × 1/60 < 0.1): a wait ends on the frame it should.
constexpr double kTimeTolerance = 1e-9;

bool Ready(const Wait& w) {
    const int frame = Time::frameCount();
    switch (w.kind) {
        case Wait::Kind::None:
            return true;
        case Wait::Kind::Frames:
            return frame >= w.untilFrame;
        case Wait::Kind::Seconds:
            // The frame test makes even a wait of 0 seconds last until a later frame: begun on
            // frame 20, it ends on 21 at the earliest.
            return frame > w.frame && Time::time() + kTimeTolerance >= w.until;
        case Wait::Kind::Realtime:
            return frame > w.frame && Time::realtimeSinceStartup() + kTimeTolerance >= w.until;
        case Wait::Kind::Condition:
            return frame > w.frame && !w.keepWaiting();
        case Wait::Kind::Async:
            // No frame test here, so a wait on an operation can end in the frame it began if the
            // operation is done by the time of the tick.
            return !w.keepWaiting();
        // These are resumed by ResumeEpoch from their own ticks, never by TickRoutines.
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::FixedUpdate:
            return false;
    }
    return false;
}

void Enlist(const std::shared_ptr<RoutineTask>& t) {
    SchedulerState& s = R();
    // Zero means not listed yet. Any other number belongs to an older entry, which the new one
    // makes out of date.
    if (t->seq != 0) s.stale = true;
    t->seq = ++s.nextSeq;
    s.tasks.push_back({t->seq, t});
}

void ResumeEpoch(Wait::Kind kind, std::uint64_t epoch) {
    auto& tasks = R().tasks;
    // The size is taken once and the list is walked by index, because a resumed routine may park
    // and append, which can reallocate the vector. Entries added meanwhile lie beyond n.
    const size_t n = tasks.size();
    for (size_t i = 0; i < n; ++i) {
        if (!tasks[i].current()) continue;
        std::shared_ptr<RoutineTask> t = tasks[i].task;
        // The tick raises the counter before resuming. With the counter at 4, waits stamped 4 are
        // resumed now, while a routine that waits again during this pass is stamped 5 and stays
        // until the next tick.
        if (t->wait.kind == kind && t->wait.epoch <= epoch) Resume(t);
    }
}

void Compact(SchedulerState& s) {
    if (!s.stale) return;
    std::erase_if(s.tasks, [](const Entry& e) { return !e.current(); });
    s.stale = false;
}

void ParkWith(Routine::Handle h, Wait w) {
    detail::Park(h, std::move(w));
}

}  // namespace

// ---- promise and awaiters ----

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* t = p.task;
    // A finished child hands control straight to its parent within the same resume. After a stop
    // or a fault the parent must not go on, so control returns to Resume, which finishes the task.
    if (p.parent && t && !t->faulted && !t->stopRequested) {
        t->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

// If A awaits B and B throws, the error is reported and A continues after its co_await. If A, the
// outermost routine, throws, the whole task ends.
void Routine::promise_type::unhandled_exception() {
    GameCall::Report(task ? RoutineCallee(*task) : "routine");
    // A nested child that threw ends alone: its final suspend hands control back to the parent.
    if (task && !parent) task->faulted = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parentHandle) noexcept {
    promise_type& pp = parentHandle.promise();
    child.promise().task = pp.task;
    child.promise().parent = parentHandle;
    // The child becomes the frame to resume, so a wait inside it holds up the whole chain.
    // Returning its handle starts it at once.
    if (pp.task) pp.task->leaf = child;
    return child;
}

void detail::Park(Routine::Handle h, Wait&& w) {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    // Ready compares against this frame to keep a wait from ending in the frame it began.
    w.frame = Time::frameCount();
    t->wait = std::move(w);
    // A task run by RunSynchronously never sets `self`, so its wait is recorded above but not
    // listed.
    if (auto shared = t->self.lock()) Enlist(shared);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Frames;
    w.untilFrame = Time::frameCount() + 1;
    ParkWith(h, std::move(w));
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Frames;
    // Counts below 1 are raised to 1, the same as NextFrame. Waiting 3 frames from frame 30
    // resumes on 33.
    w.untilFrame = Time::frameCount() + std::max(1, frames);
    ParkWith(h, std::move(w));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Seconds;
    w.until = Time::time() + seconds;
    ParkWith(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Realtime;
    w.until = Time::realtimeSinceStartup() + seconds;
    ParkWith(h, std::move(w));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Condition;
    w.keepWaiting = [p = predicate] { return !p(); };
    ParkWith(h, std::move(w));
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Condition;
    w.keepWaiting = predicate;
    ParkWith(h, std::move(w));
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::EndOfFrame;
    // Names the next end-of-frame tick; during such a tick the counter has already moved on.
    w.epoch = R().endOfFrameEpoch;
    ParkWith(h, std::move(w));
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::FixedUpdate;
    w.epoch = R().fixedEpoch;
    ParkWith(h, std::move(w));
}

void CustomYieldAwaiter::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Condition;
    w.keepWaiting = [y = instruction] { return y->keepWaiting(); };
    ParkWith(h, std::move(w));
}

void Coroutine::Awaiter::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Async;
    // Held weakly, so the wait does not keep the awaited task alive; one that is gone counts as
    // ended.
    std::weak_ptr<RoutineTask> weak = target;
    w.keepWaiting = [weak] {
        auto t = weak.lock();
        return t && !t->finished;
    };
    w.awaited = target.get();
    // Registering lets Finish resume this routine as soon as the other ends, without waiting for a
    // tick.
    if (RoutineTask* self = h.promise().task) target->waiters.push_back(self->self);
    ParkWith(h, std::move(w));
}

void detail::AsyncOperationAwaiter::await_suspend(Routine::Handle h) const {
    Wait w;
    w.kind = Wait::Kind::Async;
    w.keepWaiting = [o = op] { return !o->isDone(); };
    ParkWith(h, std::move(w));
}

// ---- scheduler ----

bool Routines::RunSynchronously(Routine r) {
    if (!r) return true;
    // A task that is never enlisted: its waits are recorded, not scheduled.
    auto task = std::make_shared<RoutineTask>();
    task->root = std::move(r);
    const Routine::Handle root = task->root.handle();
    root.promise().task = task.get();
    task->leaf = root;
    for (;;) {
        task->wait = {};
        task->leaf.resume();
        if (root.done() || task->faulted) return !task->faulted;
        const Wait& w = task->wait;
        // A wait for the next frame is passed over at once. On frame 10, waiting 1 frame gives 11
        // and the loop goes on; waiting 3 gives 13 and the call returns false.
        const bool nextFrame = w.kind == Wait::Kind::Frames && w.untilFrame <= w.frame + 1;
        if (!nextFrame) return false;
    }
}

Coroutine Routines::Start(Routine r, Behaviour* owner, std::string name) {
    if (!r) return {};
    if (owner) {
        GameObject* g = owner->gameObject();
        if (ObjectStore::IsDestroying(owner) || !g || !g->activeInHierarchy()) {
            Log::Errorf("Coroutine couldn't be started because the game object '{}' is inactive!",
                        g ? g->name() : std::string("?"));
            return {};
        }
    }
    auto t = std::make_shared<RoutineTask>();
    t->root = std::move(r);
    t->root.handle().promise().task = t.get();
    t->leaf = t->root.handle();
    t->owner = Ref<Behaviour>(owner);
    t->hasOwner = owner != nullptr;
    t->name = std::move(name);
    t->self = t;
    // Listed before the first resume, so a routine that ends or is cleared during its first step
    // is already known to the scheduler.
    Enlist(t);
    if (owner) {
        auto& mine = owner->routines_;
        // Finished tasks are dropped here, which keeps the owner's list from growing with each
        // start.
        std::erase_if(mine, [](const std::shared_ptr<RoutineTask>& x) { return x->finished; });
        // Added before the first resume, so a routine that deactivates its own object right away
        // is found by StopAll.
        mine.push_back(t);
    }
    // The body runs up to its first wait before Start returns, so the returned Coroutine may
    // already be finished.
    Resume(t);
    return Coroutine(t);
}

void Routines::Stop(const Coroutine& c) {
    const auto& t = c.task();
    if (!t || t->finished) return;
    // Set before Finish, which reads it to tell a stop from a normal end.
    t->stopRequested = true;
    Finish(t);
}

template <class Pred>
void Routines::StopMatching(Behaviour* owner, Pred pred) {
    // Every pooled object's behaviours pass here on each deactivation, nearly all with nothing running.
    if (!owner || owner->routines_.empty()) return;
    // Matches are collected first, because finishing a task can run code that changes the owner's
    // list.
    std::vector<std::shared_ptr<RoutineTask>> hit;
    for (auto& t : owner->routines_)
        if (!t->finished && pred(*t)) hit.push_back(t);
    // Mark all first, so none of them is resumed by another's end.
    for (auto& t : hit) t->stopRequested = true;
    for (auto& t : hit) Finish(t);
    // A routine that is stopping itself is not finished yet and stays listed until a later
    // cleanup.
    std::erase_if(owner->routines_, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
}

namespace {
bool NameMatches(const RoutineTask& t, std::string_view name, bool prefix) {
    return prefix ? t.name.starts_with(name) : t.name == name;
}
}  // namespace

void Routines::StopAll(Behaviour* owner, bool includeInvokes) {
    StopMatching(owner,
                 [includeInvokes](const RoutineTask& t) { return includeInvokes || !t.name.starts_with('\x01'); });
}

void Routines::StopNamed(Behaviour* owner, std::string_view name, bool prefix) {
    StopMatching(owner, [&](const RoutineTask& t) { return NameMatches(t, name, prefix); });
}

bool Routines::AnyNamed(const Behaviour* owner, std::string_view name, bool prefix) {
    if (!owner) return false;
    for (auto& t : owner->routines_)
        if (!t->finished && NameMatches(*t, name, prefix)) return true;
    return false;
}

std::size_t Routines::RunningCount() {
    std::size_t n = 0;
    // Parking leaves old entries behind, so only current ones are counted, one for each unfinished
    // task.
    for (const Entry& e : R().tasks) n += e.current() ? 1 : 0;
    return n;
}

void Routines::TickRoutines() {
    SchedulerState& s = R();
    // Routines that park during this tick are appended beyond n and are not looked at again until
    // the next one.
    const size_t n = s.tasks.size();
    for (size_t i = 0; i < n; ++i) {
        if (!s.tasks[i].current()) continue;
        std::shared_ptr<RoutineTask> t = s.tasks[i].task;
        if (t->executing) continue;
        // Checked before the wait, so the condition of a routine whose owner is gone is not
        // called.
        if (OwnerGone(*t) || t->stopRequested) {
            Finish(t);
            continue;
        }
        // A wait condition is game code too: one that throws ends its routine like a throw inside it.
        bool ready = false;
        if (!GameCall::RunNamed([&t] { return RoutineCallee(*t) + " wait condition"; },
                                [&] { ready = Ready(t->wait); })) {
            // Makes Finish treat this as an end rather than a stop, so routines waiting on this
            // one go on.
            t->faulted = true;
            Finish(t);
            continue;
        }
        if (ready) Resume(t);
    }
    Compact(s);
}

void Routines::TickEndOfFrame() {
    const std::uint64_t epoch = R().endOfFrameEpoch++;
    ResumeEpoch(Wait::Kind::EndOfFrame, epoch);
}

void Routines::TickFixedUpdate() {
    const std::uint64_t epoch = R().fixedEpoch++;
    ResumeEpoch(Wait::Kind::FixedUpdate, epoch);
}

void Routines::Clear() {
    SchedulerState& s = R();
    // The list is taken out first, so anything enlisted while tasks are being finished goes into a
    // fresh one.
    auto tasks = std::move(s.tasks);
    s.tasks.clear();
    // All are marked before any is finished, so the end of one cannot resume another. A task with
    // several entries is finished once; Finish ignores the repeats.
    for (Entry& e : tasks) e.task->stopRequested = true;
    for (Entry& e : tasks) Finish(e.task);
    s.stale = false;
}

}  // namespace engine
