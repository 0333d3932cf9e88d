#pragma once

#include "ui_holders/Icon_OpenCountChestSAComponent_Generated.h"

#include "model/records/ShopEpicAwardData.h"
#include "platform/engine/TypeRegistry.h"

#include <optional>

namespace game {

// A count-epic-box milestone on the box's bar: its goal in opens of all cycles and its box, which shows the
// milestone's awards when tapped until it is claimed.
class Icon_OpenCountChestSAComponent : public Icon_OpenCountChestSAComponent_Generated {
public:
    std::optional<ShopEpicAwardData> mData;
    int mRoundCount = 0;
    int mSkeloIndex = -1;  // the animation last set: 1 pending, 3 reached, 5 claimed

    void InitWithData(const ShopEpicAwardData& data, int rCount);
    void RefreshState();

    static void Reflect(engine::TypeBuilder<Icon_OpenCountChestSAComponent>&) {}

protected:
    void Start() override;

private:
    bool started_ = false;
};

}  // namespace game
