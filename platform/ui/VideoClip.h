#pragma once

#include "platform/engine/Object.h"

#include <string>

namespace engine {

// A video asset: headless it has a name and a length, never pictures.
class VideoClip : public Object {
public:
    VideoClip() = default;
    VideoClip(std::string clipName, double seconds) : length_(seconds < 0 ? 0 : seconds) {
        SetName(std::move(clipName));
    }

    double length() const { return length_; }
    void SetLength(double seconds) { length_ = seconds < 0 ? 0 : seconds; }

    template <class B>
    static void Reflect(B& t) {
        if constexpr (requires { t.Field("length", &VideoClip::length_); }) t.Field("length", &VideoClip::length_);
    }

private:
    double length_ = 0;
};

}  // namespace engine
