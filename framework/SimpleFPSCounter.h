#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Logs the frame rate once per second of game time.
class SimpleFPSCounter : public engine::Behaviour {
public:
    static constexpr double sampleTime = 1.0;

protected:
    void Update() override;

private:
    int frame = 0;
    double time = 0;
};

}  // namespace game
