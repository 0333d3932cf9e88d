#pragma once

#include "ui_holders/Btn_RankBgSAComponent_Generated.h"

#include "model/records/RankingShowData.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/social/RankBoard.h"
#include "screens/social/RankRowState.h"

#include <string>

namespace game {

// A row of the leaderboard window.
class Btn_RankBgSAComponent : public Btn_RankBgSAComponent_Generated {
public:
    std::string selfUuid;
    std::string mWaveNumStr;
    RankRowState mState_;

    // Fills the row with entry `e` at rank `rank` (no entry: only the number).
    void InitInfo(int rank, const RankingShowData* e, RankBoard::RankType type, bool firstFill);
    static void Reflect(engine::TypeBuilder<Btn_RankBgSAComponent>& t);
};

}  // namespace game
