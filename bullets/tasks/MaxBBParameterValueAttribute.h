#pragma once

#include "platform/graph/DrawerAttribute.h"

namespace game {

// The editor keeps the graph parameter's constant value at `max` or below.
class MaxBBParameterValueAttribute : public engine::DrawerAttribute {
public:
    explicit MaxBBParameterValueAttribute(float highest) : max(highest) {}
    explicit MaxBBParameterValueAttribute(int highest) : max(static_cast<float>(highest)) {}
    int priority() const override { return 3; }
    float max;
};

}  // namespace game
