#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace game {

// A plain object (no scene object) made on first request and kept for the life of the process.
template <class T>
class SingletonHideInHierarchy {
public:
    static T* GetInstance() {
        if (T* ready = instance_.load(std::memory_order_acquire)) return ready;
        std::lock_guard guard(syslock);
        if (!instance_.load(std::memory_order_relaxed)) {
            // A throwing constructor leaves nothing cached and reaches the caller; the lock is released.
            static std::unique_ptr<T> owner;
            owner = std::make_unique<T>();
            instance_.store(owner.get(), std::memory_order_release);
        }
        return instance_.load(std::memory_order_acquire);
    }

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex syslock;
};

}  // namespace game
