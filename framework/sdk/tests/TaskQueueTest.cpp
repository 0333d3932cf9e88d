/*
 * Checks a task queue's order, its limit on parallel actions and its lifetime. Actions built by
 * Overlap raise a shared counter while they sleep, so its peak shows how many ran together; the
 * tests read that peak after waiting on the returned handles. The scheduler is then polled until
 * no delegates remain. Tests that use global queues end by shutting them down or quitting the
 * runtime, so a tagged queue does not carry over.
 */
#include "framework/sdk/TaskQueue.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace {

using game::TaskHandle;
using game::TaskQueue;
using namespace std::chrono_literals;

// Counts actions running at the same moment.
struct Overlap {
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    // The returned action holds a plain pointer to this Overlap, so the object must outlive the
    // task. The tests wait on their handles before it leaves scope.
    std::function<void()> Slow(std::chrono::milliseconds d, std::function<void()> then = {}) {
        return [this, d, then = std::move(then)] {
            const int now = ++running;
            int seen = peak.load();
            // A failed exchange reloads seen, so the loop ends once peak is at least now,
            // whichever thread raised it.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(d);
            if (then) then();
            --running;
        };
    }
};

bool EventuallyIdle(TaskQueue& q) {
    // Polls for about a second at most (200 sleeps of 5 ms), so a worker still counted just after
    // the last Wait does not fail the test.
    for (int i = 0; i < 200 && q.scheduler().DelegatesQueuedOrRunning() != 0; ++i) std::this_thread::sleep_for(5ms);
    return q.scheduler().DelegatesQueuedOrRunning() == 0;
}

TEST(TaskQueueTest, SerialQueueRunsInOrderOneAtATime) {
    auto q = TaskQueue::CreateSerialQueue();
    Overlap overlap;
    std::mutex m;
    std::vector<int> order;
    std::vector<TaskHandle> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(q->RunAsync(overlap.Slow(10ms, [&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
        })));
    }
    for (auto& t : tasks) t->Wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(overlap.peak, 1);
    EXPECT_TRUE(EventuallyIdle(*q));
}

TEST(TaskQueueTest, CountOfTwoRunsTwoOfFiveAtOnceAndReturnsToNoWorkers) {
    TaskQueue q(2);
    Overlap overlap;
    std::vector<TaskHandle> tasks;
    for (int i = 0; i < 5; ++i) tasks.push_back(q.RunAsync(overlap.Slow(40ms)));
    EXPECT_LE(q.scheduler().DelegatesQueuedOrRunning(), 2);
    for (auto& t : tasks) t->Wait();
    EXPECT_EQ(overlap.peak, 2);
    EXPECT_TRUE(EventuallyIdle(q));
}

TEST(TaskQueueTest, GlobalQueueIsMadeOnceWithItsFirstCount) {
    auto a = TaskQueue::CreateGlobalQueue("test_tag", 4);
    // The tag is already known, so the count of 1 is ignored and the level stays 4.
    auto b = TaskQueue::CreateGlobalQueue("test_tag", 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->scheduler().MaximumConcurrencyLevel(), 4);
    EXPECT_EQ(TaskQueue::DefaultSerailQueue()->scheduler().MaximumConcurrencyLevel(), 1);
    EXPECT_EQ(TaskQueue::DefaultConcurrentQueue()->scheduler().MaximumConcurrencyLevel(), 32);
    EXPECT_NE(TaskQueue::CreateGlobalSerialQueue("other_tag"), a);
    TaskQueue::ShutdownGlobalQueues();
    // Still holding the old queue through a keeps its address in use, so a different pointer
    // proves a new queue.
    EXPECT_NE(TaskQueue::CreateGlobalQueue("test_tag", 1), a);
    TaskQueue::ShutdownGlobalQueues();
}

TEST(TaskQueueTest, QuitLetsGlobalQueuesFinishTheirWorkAndJoin) {
    std::atomic<bool> done{false};
    // A weak pointer keeps the test from owning the queue, so its expiry shows that Quit released
    // the last owner.
    std::weak_ptr<TaskQueue> queue = TaskQueue::CreateGlobalSerialQueue("quit_tag");
    queue.lock()->RunAsync([&done] {
        std::this_thread::sleep_for(30ms);
        done = true;
    });
    engine::Runtime::Quit();
    EXPECT_TRUE(done);
    EXPECT_TRUE(queue.expired());
    engine::Runtime::Reset();
}

TEST(TaskQueueTest, BadArgumentsAreNamed) {
    try {
        TaskQueue::CreateGlobalQueue("", 1);
        FAIL() << "empty tag accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "tag");
    }
    try {
        TaskQueue q(0);
        FAIL() << "count 0 accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "maxDegreeOfParallelism");
    }
    // A negative count is accepted and gives a level of 1, unlike 0, which throws.
    EXPECT_EQ(TaskQueue(-3).scheduler().MaximumConcurrencyLevel(), 1);
}

TEST(TaskQueueTest, RunSyncWaitsOrRunsInlineOnAWorker) {
    auto q = TaskQueue::CreateSerialQueue();
    std::atomic<bool> inner{false};
    std::thread::id outerThread, innerThread;
    auto t = q->RunSync([&] {
        outerThread = std::this_thread::get_id();
        // On the serial queue's only worker: queued, this would wait for itself forever.
        q->RunSync([&] {
            innerThread = std::this_thread::get_id();
            inner = true;
        });
    });
    // Checked without a Wait, because RunSync called from outside the queue returns with its task
    // finished.
    EXPECT_TRUE(t->IsCompleted());
    EXPECT_TRUE(inner);
    EXPECT_NE(outerThread, std::this_thread::get_id());
    EXPECT_EQ(innerThread, outerThread);
}

TEST(TaskQueueTest, DelaysAndErrors) {
    auto q = TaskQueue::CreateConcurrentQueue();
    std::atomic<int> ran{0};
    auto negative = q->RunAsync([&] { ++ran; }, -1.0);
    auto delayed = q->RunAsync([&] { ++ran; }, 0.03);
    auto failing = q->RunAsync([] { throw std::runtime_error("boom"); });
    negative->Wait();
    delayed->Wait();
    // Wait returns normally for a task that threw; the error shows through IsFaulted.
    failing->Wait();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(failing->IsFaulted());
    EXPECT_FALSE(delayed->IsFaulted());
}

TEST(TaskQueueTest, DestroyingAQueueFinishesDelayedWork) {
    std::atomic<bool> ran{false};
    TaskHandle t;
    {
        TaskQueue q(1);
        // The delay is still pending when the scope ends, so the destructor must see the action
        // run before it returns.
        t = q.RunAsync([&] { ran = true; }, 30.0);
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(t->IsCompleted());
}

}  // namespace
