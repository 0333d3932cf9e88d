#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from anywhere; drained in the input step. Work posted
// while draining runs in the next frame.
class MainThread {
public:
    static void Post(std::function<void()> work);
    static bool IsMainThread();
    // Runs what was posted before this call.
    static void Drain();
    static void Internal_Reset();
    // Marks the calling thread as the main one (the first thread to touch the engine is).
    static void MarkCurrent();
};

}  // namespace engine
