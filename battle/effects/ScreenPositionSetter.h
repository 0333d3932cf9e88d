#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Places its object at a point of the visible playfield given in fractions (0 the bottom or left edge, 1 the
// top or right edge at that height), at once or after a delay of game time, so that it lands on the same spot
// of every screen shape.
class ScreenPositionSetter : public engine::Behaviour {
public:
    float mDestinationYPercent = 0;
    float mDestinationXPercent = 0;
    float mDelayTime_ = 0;

    void SetScreenPosition();

    static void Reflect(engine::TypeBuilder<ScreenPositionSetter>& t);

protected:
    void Start() override;

private:
    engine::Routine DelaySet();
};

}  // namespace game
