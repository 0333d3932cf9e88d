#pragma once

#include "ui_holders/Icon_TurnChestSAComponent_Generated.h"

#include "model/records/GrandTotalAward.h"
#include "platform/engine/TypeRegistry.h"

#include <optional>

namespace game {

// A grand-total milestone: locked, ready once the lottery's spins reach its need, claimed when tapped. The claim
// marks the row and grants its rewards in one step.
class Icon_TurnChestSAComponent : public Icon_TurnChestSAComponent_Generated {
public:
    std::optional<GrandTotalAward> mData;
    bool mGotTag = false;
    int mSkeloIndex = -1;  // -1 none yet, 1 locked, 3 ready, 5 claimed

    void InitWithData(const GrandTotalAward& data);
    void RefreshStatus(bool skeloTrans);
    void GetRewards(bool popGotUI);

    static void Reflect(engine::TypeBuilder<Icon_TurnChestSAComponent>&) {}

protected:
    void Start() override;

private:
    void OnTap();
};

}  // namespace game
