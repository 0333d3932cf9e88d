#pragma once

#include "ui_holders/Btn_RankBg_IllegalZoneSAComponent_Generated.h"

#include "model/records/RankingShowData.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/social/RankBoard.h"
#include "screens/social/RankRowState.h"

#include <string>

namespace game {

// A row of the illegal-zone board: the wave format is the label's own text.
class Btn_RankBg_IllegalZoneSAComponent : public Btn_RankBg_IllegalZoneSAComponent_Generated {
public:
    std::string selfUuid;
    RankRowState mState_;

    void InitInfo(int rank, const RankingShowData* e, RankBoard::RankType type, bool firstFill);
    static void Reflect(engine::TypeBuilder<Btn_RankBg_IllegalZoneSAComponent>& t);
};

}  // namespace game
