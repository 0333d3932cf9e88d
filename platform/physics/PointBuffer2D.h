#pragma once

#include "platform/engine/Vector2.h"

#include <cstddef>
#include <vector>

namespace engine {

// A short list of points: up to four inline (circles, boxes, quads), longer ones in a vector whose storage is
// kept when the list shrinks, so a reused buffer stops allocating.
class PointBuffer2D {
public:
    static constexpr int kInline = 4;

    int size() const { return count_; }
    Vector2* data() { return count_ <= kInline ? inline_ : heap_.data(); }
    const Vector2* data() const { return count_ <= kInline ? inline_ : heap_.data(); }
    Vector2& operator[](int i) { return data()[i]; }
    void Resize(int n) {
        count_ = n < 0 ? 0 : n;
        if (count_ > kInline && heap_.size() < static_cast<std::size_t>(count_))
            heap_.resize(static_cast<std::size_t>(count_));
    }
    void Assign(const Vector2* p, int n) {
        Resize(n);
        Vector2* d = data();
        for (int i = 0; i < count_; ++i) d[i] = p[i];
    }

private:
    Vector2 inline_[kInline];
    std::vector<Vector2> heap_;
    int count_ = 0;
};

}  // namespace engine
