#pragma once

#include "ui_holders/Btn_RankBg_EndlessSAComponent_Generated.h"

#include "model/records/RankingShowData.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/social/RankRowState.h"

#include <string>

namespace game {

class RankShowDataItem;

// A cell of the endless hub's rank list: waves and time decoded from the endless score.
class Btn_RankBg_EndlessSAComponent : public Btn_RankBg_EndlessSAComponent_Generated {
public:
    std::string mWaveNumFormatStr;
    RankRowState mState_;

    void InitInfo(int rank, const RankingShowData* e);
    // Redraws from the list cell beside it, rank = its index + 1.
    void RefreshItem();
    const RankingShowData* GetData() const;
    int GetIndex() const;
    static void Reflect(engine::TypeBuilder<Btn_RankBg_EndlessSAComponent>& t);

protected:
    void Start() override;

private:
    RankShowDataItem* Cell() const;
    mutable RankShowDataItem* mDataItem_ = nullptr;
};

}  // namespace game
