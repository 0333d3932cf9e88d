/*
 * Queues work under a mutex and runs it on whichever thread calls Drain. The main thread's id is
 * that of the thread that first touches the shared state, until MarkCurrent replaces it.
 */
#include "platform/engine/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct MainThreadState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::thread::id id = std::this_thread::get_id();
};

MainThreadState& M() {
    static MainThreadState s;
    return s;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(M().mutex);
    M().queue.push_back(std::move(work));
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == M().id;
}

void MainThread::MarkCurrent() {
    M().id = std::this_thread::get_id();
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(M().mutex);
        // Taking the batch under the lock and running it after release lets work call Post without
        // deadlocking.
        batch.swap(M().queue);
    }
    for (auto& fn : batch) fn();
}

void MainThread::Internal_Reset() {
    std::lock_guard lock(M().mutex);
    M().queue.clear();
}

}  // namespace engine
