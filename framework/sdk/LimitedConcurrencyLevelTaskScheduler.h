#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace game {

// One action handed to a scheduler; runs at most once, and can be waited for from any thread.
class QueuedTask {
public:
    explicit QueuedTask(std::function<void()> action) : action_(std::move(action)) {}
    // Runs the action on the calling thread unless it already ran; an error is kept, never thrown.
    void Execute();
    void Wait() const;
    bool IsCompleted() const;
    bool IsFaulted() const;
    std::exception_ptr Error() const;

private:
    std::function<void()> action_;
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    bool started_ = false;
    bool completed_ = false;
    std::exception_ptr error_;
};

using TaskHandle = std::shared_ptr<QueuedTask>;

// Runs queued tasks on at most N worker threads at once, oldest first. Workers are started on demand, end
// when the list is empty, and are all joined by the destructor, which first lets the queued tasks finish.
class LimitedConcurrencyLevelTaskScheduler {
public:
    // Throws std::out_of_range naming "maxDegreeOfParallelism" below 1.
    explicit LimitedConcurrencyLevelTaskScheduler(int maxDegreeOfParallelism);
    ~LimitedConcurrencyLevelTaskScheduler();
    LimitedConcurrencyLevelTaskScheduler(const LimitedConcurrencyLevelTaskScheduler&) = delete;
    LimitedConcurrencyLevelTaskScheduler& operator=(const LimitedConcurrencyLevelTaskScheduler&) = delete;

    void QueueTask(TaskHandle task);
    // Runs the task here only on a worker thread of such a scheduler; a queued task only if it is still waiting.
    bool TryExecuteTaskInline(const TaskHandle& task, bool taskWasPreviouslyQueued);
    bool TryDequeue(const TaskHandle& task);
    int MaximumConcurrencyLevel() const { return _maxDegreeOfParallelism; }
    // The waiting tasks; throws std::logic_error when the list is busy (a debugging aid only).
    std::vector<TaskHandle> GetScheduledTasks();
    // Workers handed out and not finished.
    int DelegatesQueuedOrRunning() const;

private:
    void NotifyThreadPoolOfPendingWork();
    void Worker();
    void ReapFinishedLocked();

    static thread_local bool _currentThreadIsProcessingItems;
    std::list<TaskHandle> _tasks;
    const int _maxDegreeOfParallelism;
    int _delegatesQueuedOrRunning = 0;

    mutable std::mutex lock_;  // guards _tasks, the worker count and the threads
    std::condition_variable idle_;
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> finished_;
};

}  // namespace game
