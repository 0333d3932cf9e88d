#pragma once

#include "ui_holders/PvpRankRewardCell_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"

#include <memory>

namespace game {

// A PvP rank tier: the score it needs, its name, the reward row and its claim.
class PvpRankRewardCell : public PvpRankRewardCell_Generated {
public:
    std::shared_ptr<IPvpRankScoreData> mData;
    int mCurScore = 0;

    void SetData(const std::shared_ptr<IPvpRankScoreData>& record);
    void InitUI();
    void RefreshTaskUI();

    static void Reflect(engine::TypeBuilder<PvpRankRewardCell>& t);

protected:
    void Start() override;

private:
    void OnClaim();
};

}  // namespace game
