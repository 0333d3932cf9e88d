/*
 * Checks the callback queue behind AssetBundleManager::SafeCallback, which takes work from other
 * threads and runs it when a frame drains it. Each test queues callbacks, advances frames with
 * RunFrames, then compares what ran with PendingCallbackCount. Queueing alone runs nothing here,
 * so expectations have to follow a frame.
 */
#include "online/bundles/AssetBundleManager.h"
#include "platform/engine/MainThread.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

using AssetBundleQueue = testsupport::EngineTest;

TEST_F(AssetBundleQueue, CallbacksFromManyThreadsEachRunOnceOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 10000;
    std::vector<int> runs(kThreads * kPerThread, 0);  // written on the main thread only
    int offMain = 0;
    std::atomic<int> started{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++started;
            for (int i = 0; i < kPerThread; ++i) {
                // Ids never overlap: thread 2 at i = 5 gets 20005. A lost callback therefore
                // leaves a 0 in its slot and a doubled one a 2.
                const int id = t * kPerThread + i;
                AssetBundleManager::SafeCallback([&runs, &offMain, id] {
                    if (!engine::MainThread::IsMainThread()) ++offMain;
                    ++runs[static_cast<std::size_t>(id)];
                });
            }
        });
    }
    // Frames drain while the threads are still queueing.
    while (started.load() < kThreads) std::this_thread::yield();
    for (int f = 0; f < 5; ++f) RunFrames(1);
    // Joined before the last frame, so nothing more can be queued and that one drain must empty
    // the queue.
    for (auto& th : threads) th.join();
    RunFrames(1);
    EXPECT_EQ(AssetBundleManager::PendingCallbackCount(), 0);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), kThreads * kPerThread);
}

TEST_F(AssetBundleQueue, ACallbackQueuedByACallbackRunsInTheSameDrain) {
    std::vector<std::string> ran;
    AssetBundleManager::SafeCallback([&] {
        ran.push_back("first");
        AssetBundleManager::SafeCallback([&] { ran.push_back("queued by the first"); });
    });
    AssetBundleManager::SafeCallback<int>([&](int n) { ran.push_back("with " + std::to_string(n)); }, 7);
    // A null callback is accepted and leaves neither an entry in ran nor a pending count.
    AssetBundleManager::SafeCallback(nullptr);
    RunFrames(1);
    // Sorted because the order within a drain is not what is checked here.
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "queued by the first", "with 7"}));
    EXPECT_EQ(AssetBundleManager::PendingCallbackCount(), 0);
}

TEST_F(AssetBundleQueue, AThrowingCallbackDefersTheRestToTheNextFrame) {
    int ran = 0;
    AssetBundleManager::SafeCallback([&] { ++ran; });
    AssetBundleManager::SafeCallback([] { throw std::runtime_error("bad callback"); });  // the drain's first
    RunFrames(1);
    // The increment was queued first yet has not run: the drain began with the newer, throwing
    // callback and ended there.
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(log.Contains("bad callback"));
    EXPECT_GT(AssetBundleManager::PendingCallbackCount(), 0);
    RunFrames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(AssetBundleManager::PendingCallbackCount(), 0);
}

}  // namespace
}  // namespace game
