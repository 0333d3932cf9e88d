/*
 * Wraps a scheduler that bounds how many actions run at once, and keeps a process-wide table of
 * shared queues by tag. An action becomes a QueuedTask that goes to the scheduler at once or, when
 * a delay is given, after a wait on a thread of its own. delayMutex_ guards the stop flag and the
 * records of those threads.
 */
#include "TaskQueue.h"

#include "platform/engine/Runtime.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>

namespace game {

namespace {

struct Registry {
    std::mutex _lock;
    // Keyed by the tag itself: two tags never share a queue.
    std::map<std::string, std::shared_ptr<TaskQueue>> _globalQueues;
};

// Built on the first call, so it is ready even when another static initializer asks for a queue.
Registry& Globals() {
    static Registry registry;
    return registry;
}

// Work already handed to the shared queues finishes, and their threads join, before the process ends.
[[maybe_unused]] const bool kJoinedAtQuit = (engine::Runtime::AddQuitHook(&TaskQueue::ShutdownGlobalQueues), true);

}  // namespace

TaskQueue::TaskQueue(int concurrentCount)
    : _scheduler(std::make_unique<LimitedConcurrencyLevelTaskScheduler>(concurrentCount < 0 ? 1 : concurrentCount)) {}

TaskQueue::~TaskQueue() {
    std::vector<std::thread> threads;
    {
        // The threads are moved out under the lock but joined outside it: a woken thread needs
        // delayMutex_ to leave its wait and to record its id, so joining with the lock held would
        // deadlock.
        std::lock_guard lock(delayMutex_);
        stopping_ = true;
        threads.swap(delayThreads_);
    }
    delayWake_.notify_all();
    for (auto& t : threads) t.join();
    // The scheduler goes last because the delay threads queue their tasks into it just before they
    // end.
    _scheduler.reset();
}

std::shared_ptr<TaskQueue> TaskQueue::CreateGlobalQueue(const std::string& tag, int concurrentCount) {
    if (tag.empty()) throw std::invalid_argument("tag");
    auto& r = Globals();
    std::lock_guard lock(r._lock);
    auto& slot = r._globalQueues[tag];
    // The count matters only on the first request: a tag first made with 32 keeps 32 even when it
    // is later asked for as serial. If the constructor throws, the slot stays null and the next
    // request tries again.
    if (!slot) slot = std::make_shared<TaskQueue>(concurrentCount);
    return slot;
}

std::shared_ptr<TaskQueue> TaskQueue::CreateGlobalSerialQueue(const std::string& tag) {
    return CreateGlobalQueue(tag, 1);
}

std::shared_ptr<TaskQueue> TaskQueue::CreateGlobalConcurrentQueue(const std::string& tag) {
    return CreateGlobalQueue(tag, DefaultConcurrentCount);
}

std::shared_ptr<TaskQueue> TaskQueue::DefaultSerailQueue() {
    return CreateGlobalSerialQueue(DefaultSerialQueueTag);
}

std::shared_ptr<TaskQueue> TaskQueue::DefaultConcurrentQueue() {
    return CreateGlobalConcurrentQueue(DefaultConcurrentQueueTag);
}

std::unique_ptr<TaskQueue> TaskQueue::CreateSerialQueue() {
    return std::make_unique<TaskQueue>(1);
}

std::unique_ptr<TaskQueue> TaskQueue::CreateConcurrentQueue() {
    return std::make_unique<TaskQueue>(DefaultConcurrentCount);
}

void TaskQueue::ShutdownGlobalQueues() {
    std::map<std::string, std::shared_ptr<TaskQueue>> queues;
    {
        auto& r = Globals();
        std::lock_guard lock(r._lock);
        queues.swap(r._globalQueues);
    }
    // Destroyed here, outside the registry lock, so their actions may still look queues up.
}

TaskHandle TaskQueue::RunAsync(std::function<void()> action) {
    auto task = std::make_shared<QueuedTask>(std::move(action));
    _scheduler->QueueTask(task);
    return task;
}

TaskHandle TaskQueue::RunSync(std::function<void()> action) {
    auto task = std::make_shared<QueuedTask>(std::move(action));
    // A worker of a serial queue that queued here and waited would hold the only slot its task
    // needs, hence the inline attempt first.
    if (!_scheduler->TryExecuteTaskInline(task, false)) {
        _scheduler->QueueTask(task);
        task->Wait();
    }
    return task;
}

TaskHandle TaskQueue::RunAsync(std::function<void()> action, double delaySeconds) {
    // 0.25 becomes 250 ms, while 0.0009 truncates to 0 and takes the direct path below without a
    // thread.
    const auto delay = std::chrono::milliseconds(static_cast<long long>(delaySeconds > 0 ? delaySeconds * 1000 : 0));
    auto task = std::make_shared<QueuedTask>(std::move(action));
    std::lock_guard lock(delayMutex_);
    // Joins the delay threads that have ended, so the list does not grow with each delayed call.
    // An id is recorded under delayMutex_ as the thread's last step, so joining with the lock held
    // does not block on it.
    for (auto id : delayFinished_) {
        auto it = std::find_if(delayThreads_.begin(), delayThreads_.end(),
                               [id](const std::thread& t) { return t.get_id() == id; });
        if (it == delayThreads_.end()) continue;
        it->join();
        delayThreads_.erase(it);
    }
    delayFinished_.clear();
    if (stopping_ || delay.count() == 0) {
        _scheduler->QueueTask(task);
        return task;
    }
    delayThreads_.emplace_back([this, task, delay] {
        {
            std::unique_lock wait(delayMutex_);
            // Stopping ends the wait early but does not drop the task, which is queued either way.
            delayWake_.wait_for(wait, delay, [this] { return stopping_; });
        }
        _scheduler->QueueTask(task);
        std::lock_guard done(delayMutex_);
        delayFinished_.push_back(std::this_thread::get_id());
    });
    return task;
}

}  // namespace game
