#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

// Vectors given back cleared and lent out again, so code that needs a short-lived list (a walk, a timeline's
// items, a frame's cut points) allocates nothing once warm. One spare list per element type, on the main
// thread, bounded so a burst does not keep its memory for good.
template <class T>
class SpareVectors {
public:
    static constexpr std::size_t kKept = 1024;

    static std::vector<T> Take() {
        std::vector<std::vector<T>>& spare = Spare();
        if (spare.empty()) return {};
        std::vector<T> v = std::move(spare.back());
        spare.pop_back();
        return v;
    }

    static void Give(std::vector<T>&& v) noexcept {
        if (v.capacity() == 0) return;
        v.clear();
        std::vector<std::vector<T>>& spare = Spare();
        if (spare.size() >= kKept) return;
        try {
            spare.push_back(std::move(v));
        } catch (const std::bad_alloc&) {
            // The vector is simply freed.
        }
    }

private:
    static std::vector<std::vector<T>>& Spare() {
        // Never destroyed: lists may be given back during teardown at exit.
        static auto* spare = new std::vector<std::vector<T>>();
        return *spare;
    }
};

// A vector lent for one scope and given back cleared at its end; scopes nest, each takes its own.
template <class T>
class ScratchVector {
public:
    ScratchVector() : v_(SpareVectors<T>::Take()) {}
    ~ScratchVector() { SpareVectors<T>::Give(std::move(v_)); }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return v_; }
    std::vector<T>* operator->() { return &v_; }

private:
    std::vector<T> v_;
};

}  // namespace engine
