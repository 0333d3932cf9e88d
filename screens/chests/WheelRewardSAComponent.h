/*
 * A wheel prize cell that shares ownership of its item and draws it at Start.
 */
#pragma once

#include "ui_holders/WheelRewardSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class BaseItemData;

class WheelRewardSAComponent : public WheelRewardSAComponent_Generated {
public:
    // Null until InitWithData; Start then draws no prize.
    std::shared_ptr<BaseItemData> mData;
    void InitWithData(std::shared_ptr<BaseItemData> data);
    static void Reflect(engine::TypeBuilder<WheelRewardSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
