/*
 * Builds the rewards of one lottery step from one of two sources: the lottery event held by the
 * model for the grand rows, the table's own links for the others. Items that cannot be made are
 * left out, so the award list may be shorter than its source, or empty.
 */
#include "model/records/GrandTotalAward.h"

#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/TableLinks.h"
#include "model/links/BackEndItems.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

namespace game {

namespace {

// The grand reward of row 1 or 4: the event's first wire piece, counted by its level and granted at level 1;
// without a wire piece the weapon of row 2 or 3.
std::shared_ptr<BaseItemData> GrandReward(const google::protobuf::RepeatedField<std::uint32_t>& ids, int fallbackRow) {
    if (ids.empty()) return BaseItemData::CreateBaseItem<BaseItemData>(ItemTable::kWeapon, fallbackRow);
    return GrandTotalAward::FromWireId(ids.Get(0));
}

}  // namespace

std::shared_ptr<BaseItemData> GrandTotalAward::FromWireId(std::uint32_t id) {
    auto piece = BackEndItems::ConvertFrom(id);
    if (!piece) {
        engine::Log::Warningf("GrandTotalAward: the lottery id {} makes no equipment", id);
        return nullptr;
    }
    // The count must be taken before the level is overwritten: a piece arriving at level 12
    // becomes 12 pieces of level 1.
    piece->SetmCount_(piece->mLv_.Value());
    piece->mLv_ = 1;
    return piece;
}

void GrandTotalAward::Init(int row) {
    constexpr auto t = VornGameDataId::GD_TYPE_Event_Draw_Box;
    const VornGameData vorn = BaseItemData::GetVornData();
    mIndex_ = row;
    mNeedTimes_ = vorn.GetGameDataInt(t, row, VornGameDataId::GD_ID_Event_Draw_Box_Times_Int);
    mAwardList_.clear();
    GameRunningData* model = IModelHost::Model();
    // Row 1 takes equipments1 with weapon row 2 as its fallback, row 4 takes equipments2 with
    // weapon row 3. Without a model or a lottery event the list stays empty, though the index and
    // needed draws are already set.
    if (row == 1 || row == 4) {
        const EpicLotto* lotto = model ? model->mEpicLotto.get() : nullptr;
        if (!lotto) return;
        auto reward = GrandReward(row == 1 ? lotto->equipments1() : lotto->equipments2(), row == 1 ? 2 : 3);
        if (reward) mAwardList_.push_back(std::move(reward));
        return;
    }
    ForEachLink(vorn, t, row, [&](int table, int linked, const std::vector<int>& values) {
        auto item = model ? model->CreateBaseItem(table, linked, LinkValue(values, 0), 1, 0) : nullptr;
        if (item) mAwardList_.push_back(std::move(item));
    });
}

}  // namespace game
