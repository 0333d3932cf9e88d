#pragma once

#include "platform/engine/Object.h"

#include <string>

namespace engine {

// A sound asset: headless it has a name and a length, never samples.
class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, double seconds) : length_(seconds) { SetName(std::move(clipName)); }

    double length() const { return length_; }
    void SetLength(double seconds) { length_ = seconds < 0 ? 0 : seconds; }

    template <class B>
    static void Reflect(B& t) {
        if constexpr (requires { t.Field("length", &AudioClip::length_); }) t.Field("length", &AudioClip::length_);
    }

private:
    double length_ = 0;
};

}  // namespace engine
