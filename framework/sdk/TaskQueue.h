#pragma once

#include "framework/sdk/LimitedConcurrencyLevelTaskScheduler.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game {

// Background actions with a bounded number running at once. Actions must not touch engine objects; they
// belong to the main thread. Destroying a queue lets its queued and delayed actions finish (delays are cut
// short) and joins its threads.
class TaskQueue {
public:
    static constexpr int DefaultConcurrentCount = 32;
    static constexpr const char* DefaultSerialQueueTag = "Default_Serial_Queue";
    static constexpr const char* DefaultConcurrentQueueTag = "Default_Concurrent_Queue";

    // A negative count becomes 1; 0 throws std::out_of_range naming "maxDegreeOfParallelism".
    explicit TaskQueue(int concurrentCount);
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // The registered queue of `tag`, made with `concurrentCount` on first request; an empty tag throws
    // std::invalid_argument naming "tag".
    static std::shared_ptr<TaskQueue> CreateGlobalQueue(const std::string& tag, int concurrentCount);
    static std::shared_ptr<TaskQueue> CreateGlobalSerialQueue(const std::string& tag);
    static std::shared_ptr<TaskQueue> CreateGlobalConcurrentQueue(const std::string& tag);
    static std::shared_ptr<TaskQueue> DefaultSerailQueue();
    static std::shared_ptr<TaskQueue> DefaultConcurrentQueue();
    static std::unique_ptr<TaskQueue> CreateSerialQueue();
    static std::unique_ptr<TaskQueue> CreateConcurrentQueue();
    // Drops the registry; queues nobody else holds finish their work and join. Called at shutdown.
    static void ShutdownGlobalQueues();

    TaskHandle RunAsync(std::function<void()> action);
    // Returns once the action has run: inline on a worker thread, otherwise queued and waited for.
    TaskHandle RunSync(std::function<void()> action);
    // Queues the action after `delaySeconds` (negative means 0, truncated to whole milliseconds); the task
    // completes when the action has run.
    TaskHandle RunAsync(std::function<void()> action, double delaySeconds);

    LimitedConcurrencyLevelTaskScheduler& scheduler() { return *_scheduler; }

private:
    std::unique_ptr<LimitedConcurrencyLevelTaskScheduler> _scheduler;

    std::mutex delayMutex_;
    std::condition_variable delayWake_;
    bool stopping_ = false;
    std::vector<std::thread> delayThreads_;
    std::vector<std::thread::id> delayFinished_;
};

}  // namespace game
