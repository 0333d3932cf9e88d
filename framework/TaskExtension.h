#pragma once

#include "platform/engine/Routine.h"

#include <chrono>
#include <future>

namespace game {

struct TaskExtension {
    // Waits frame by frame until the task is done; a failed task's error is raised from the routine there.
    template <class T>
    static engine::Routine AsIEnumerator(std::shared_future<T> task) {
        while (task.valid() && task.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await engine::NextFrame();
        if (task.valid()) task.get();
    }
};

}  // namespace game
