/*
 * Runs queued actions on a limited number of threads that it starts itself. QueueTask appends a
 * task and starts a worker while fewer than the limit are active; each worker takes tasks from the
 * front until the list is empty, then retires. The list, the worker count and the thread records
 * share one lock, while each task guards its own state with another. The destructor waits for the
 * last worker to retire before it joins the threads.
 */
#include "LimitedConcurrencyLevelTaskScheduler.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void QueuedTask::Execute() {
    {
        std::lock_guard lock(mutex_);
        // A second caller returns at once, perhaps while the action is still running; use Wait to
        // be sure it has finished.
        if (started_) return;
        started_ = true;
    }
    std::exception_ptr error;
    try {
        // Runs without the lock, so other threads can ask for the state meanwhile and the action
        // may query its own task.
        if (action_) action_();
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard lock(mutex_);
        completed_ = true;
        error_ = error;
        // Drops the action so that what it captured is freed even while handles to the task live
        // on.
        action_ = nullptr;
    }
    done_.notify_all();
}

void QueuedTask::Wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return completed_; });
}

bool QueuedTask::IsCompleted() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

bool QueuedTask::IsFaulted() const {
    std::lock_guard lock(mutex_);
    return error_ != nullptr;
}

std::exception_ptr QueuedTask::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

// One flag per thread, shared by all schedulers, so a worker of one counts as a worker for
// another's TryExecuteTaskInline.
thread_local bool LimitedConcurrencyLevelTaskScheduler::_currentThreadIsProcessingItems = false;

LimitedConcurrencyLevelTaskScheduler::LimitedConcurrencyLevelTaskScheduler(int maxDegreeOfParallelism)
    : _maxDegreeOfParallelism(maxDegreeOfParallelism) {
    if (maxDegreeOfParallelism < 1) throw std::out_of_range("maxDegreeOfParallelism");
}

LimitedConcurrencyLevelTaskScheduler::~LimitedConcurrencyLevelTaskScheduler() {
    std::vector<std::thread> threads;
    {
        std::unique_lock lock(lock_);
        // A worker retires only when it finds the list empty, so a count of 0 also means that no
        // task is waiting.
        idle_.wait(lock, [this] { return _delegatesQueuedOrRunning == 0; });
        threads.swap(threads_);
    }
    for (auto& t : threads) t.join();
}

void LimitedConcurrencyLevelTaskScheduler::QueueTask(TaskHandle task) {
    std::lock_guard lock(lock_);
    _tasks.push_back(std::move(task));
    // With a limit of 2, three quick tasks start two workers and the third waits. Checking under
    // the lock that workers retire under means no task is added just as the last worker leaves.
    if (_delegatesQueuedOrRunning < _maxDegreeOfParallelism) {
        ++_delegatesQueuedOrRunning;
        NotifyThreadPoolOfPendingWork();
    }
}

// Called with the lock held.
void LimitedConcurrencyLevelTaskScheduler::NotifyThreadPoolOfPendingWork() {
    ReapFinishedLocked();
    threads_.emplace_back([this] { Worker(); });
}

// Called with the lock held: joins workers that have left their loop, so threads do not pile up.
void LimitedConcurrencyLevelTaskScheduler::ReapFinishedLocked() {
    for (auto id : finished_) {
        auto it =
            std::find_if(threads_.begin(), threads_.end(), [id](const std::thread& t) { return t.get_id() == id; });
        if (it == threads_.end()) continue;
        // A worker records its id as it leaves the lock for good, so joining it while holding the
        // lock cannot deadlock.
        it->join();
        threads_.erase(it);
    }
    finished_.clear();
}

void LimitedConcurrencyLevelTaskScheduler::Worker() {
    _currentThreadIsProcessingItems = true;
    for (;;) {
        TaskHandle item;
        {
            std::lock_guard lock(lock_);
            if (_tasks.empty()) {
                --_delegatesQueuedOrRunning;
                finished_.push_back(std::this_thread::get_id());
                _currentThreadIsProcessingItems = false;
                idle_.notify_all();
                return;
            }
            item = std::move(_tasks.front());
            _tasks.pop_front();
        }
        // Executed outside the lock so workers run side by side. Execute keeps any exception in
        // the task, so the loop goes on.
        item->Execute();
    }
}

bool LimitedConcurrencyLevelTaskScheduler::TryExecuteTaskInline(const TaskHandle& task, bool taskWasPreviouslyQueued) {
    if (!_currentThreadIsProcessingItems) return false;
    // If another worker has already taken the task, it cannot be removed from the list and is not
    // run here. A task that was never queued skips this check.
    if (taskWasPreviouslyQueued && !TryDequeue(task)) return false;
    task->Execute();
    return true;
}

bool LimitedConcurrencyLevelTaskScheduler::TryDequeue(const TaskHandle& task) {
    std::lock_guard lock(lock_);
    auto it = std::find(_tasks.begin(), _tasks.end(), task);
    if (it == _tasks.end()) return false;
    _tasks.erase(it);
    return true;
}

std::vector<TaskHandle> LimitedConcurrencyLevelTaskScheduler::GetScheduledTasks() {
    std::unique_lock lock(lock_, std::try_to_lock);
    if (!lock.owns_lock()) throw std::logic_error("GetScheduledTasks is not supported while the list is busy");
    return {_tasks.begin(), _tasks.end()};
}

int LimitedConcurrencyLevelTaskScheduler::DelegatesQueuedOrRunning() const {
    std::lock_guard lock(lock_);
    return _delegatesQueuedOrRunning;
}

}  // namespace game
