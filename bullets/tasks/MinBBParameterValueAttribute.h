#pragma once

#include "platform/graph/DrawerAttribute.h"

namespace game {

// The editor keeps the graph parameter's constant value at `min` or above.
class MinBBParameterValueAttribute : public engine::DrawerAttribute {
public:
    explicit MinBBParameterValueAttribute(float lowest) : min(lowest) {}
    explicit MinBBParameterValueAttribute(int lowest) : min(static_cast<float>(lowest)) {}
    int priority() const override { return 3; }
    float min;
};

}  // namespace game
