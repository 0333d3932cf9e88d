#pragma once

#include "platform/graph/DrawerAttribute.h"

namespace game {

// The editor keeps the graph parameter's constant value within [`min`, `max`].
class MinMaxBBParameterValueAttribute : public engine::DrawerAttribute {
public:
    MinMaxBBParameterValueAttribute(float lowest, float highest) : min(lowest), max(highest) {}
    MinMaxBBParameterValueAttribute(int lowest, int highest)
        : min(static_cast<float>(lowest)), max(static_cast<float>(highest)) {}
    int priority() const override { return 3; }
    float min;
    float max;
};

}  // namespace game
