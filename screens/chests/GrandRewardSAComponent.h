/*
 * Declares the cell of one grand prize, which shares ownership of its item and draws it when the
 * component starts.
 */
#pragma once

#include "ui_holders/GrandRewardSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class BaseItemData;

class GrandRewardSAComponent : public GrandRewardSAComponent_Generated {
public:
    std::shared_ptr<BaseItemData> mData;
    int mIndex = 0;
    void InitWithData(std::shared_ptr<BaseItemData> data, int index);
    static void Reflect(engine::TypeBuilder<GrandRewardSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
