#pragma once

#include "platform/engine/Runtime.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace game {

// A plain object (no scene object) made on first request and kept until Runtime::Reset drops it.
template <class T>
class SingletonHideInHierarchy {
public:
    static T* GetInstance() {
        if (T* ready = instance_.load(std::memory_order_acquire)) return ready;
        std::lock_guard guard(syslock);
        if (!instance_.load(std::memory_order_relaxed)) {
            static const bool hooked = (engine::Runtime::AddResetHook(&Internal_Reset), true);
            (void)hooked;
            // A throwing constructor leaves nothing cached and reaches the caller; the lock is released.
            owner_ = std::make_unique<T>();
            instance_.store(owner_.get(), std::memory_order_release);
        }
        return instance_.load(std::memory_order_acquire);
    }

    // Drops the instance; the next request makes a new one (a reset hook).
    static void Internal_Reset() {
        std::lock_guard guard(syslock);
        instance_.store(nullptr, std::memory_order_release);
        owner_.reset();
    }

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::unique_ptr<T> owner_;
    static inline std::mutex syslock;
};

}  // namespace game
