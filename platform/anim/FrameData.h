#pragma once

namespace engine {

class Object;

// What an evaluation tells a playable behaviour.
struct FrameData {
    // Seconds of timeline time since the last evaluation (0 after a seek or in a manual one).
    double deltaTime = 0;
    // The playable's weight in its track (1 for mixers).
    float weight = 1;
    bool seekOccurred = false;
    // The object the track is bound to (may be null).
    Object* output = nullptr;
};

}  // namespace engine
