/*
 * Turns an equipment ability's kind, linked effect row and values into the radius, period and
 * effect that battle code reads from the object. Row data comes first; if reading it throws,
 * defaults replace all of it, so the object never keeps a half-read row.
 */
#include "battle/player/EquipExtraBuf.h"

#include "battle/BattleObject.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "platform/engine/Log.h"

#include <stdexcept>

namespace game {
namespace {

// Table radii become world units by this factor for the equipment effects.
constexpr float kRadiusToWorld = 0.0036f * 0.8f;

// The effect each elemental ability inflicts; kinds not listed inflict none.
struct AbilityBuf {
    ExtraSkillType ability;
    BufType buf;
};
constexpr AbilityBuf kAbilityBufs[] = {
    {ExtraSkillType::eExtraFire, BufType::eFireFromEquip},
    {ExtraSkillType::eExtraSeal, BufType::eElectricFromEquip},
    {ExtraSkillType::eExtraSeeThrough, BufType::ePoisonFromEquip},
    {ExtraSkillType::eExtraIce, BufType::eIceFromEquip},
};

}  // namespace

// Leaves mTriggerTimer_ as it stands.
void EquipExtraBuf::Init(int type, int linkIndex, int value1, int value2) {
    using K = GameDataId;
    mType_ = type;
    mLinkIndex_ = linkIndex;
    mValue1_ = value1;
    mValue2_ = value2;
    // The ice ability acts on contact, not by period.
    if (type == static_cast<int>(ExtraSkillType::eExtraIce)) IsCheckTriggerTimer = false;
    try {
        const auto kesh = BaseItemData::GetKeshData();
        // The row holds the interval in hundredths: 150 gives a period of 1.5.
        mTriggerTime_ =
            static_cast<float>(kesh.GetGameDataInt(K::GD_TYPE_SkillType, linkIndex, K::GD_ID_SkillType_Interval_Int)) *
            0.01f;
        const int radius = kesh.GetGameDataInt(K::GD_TYPE_SkillType, linkIndex, K::GD_ID_SkillType_Radius_Int);
        // A radius of zero or less counts as none: 450 then gives 450 * 0.0036 * 0.8 = 1.296 world
        // units.
        mRangeRadius_ = static_cast<float>(radius > 0 ? radius : kDefaultRadius) * kRadiusToWorld;
        // A kind outside the list matches no entry and leaves mBuf_ unchanged.
        for (const AbilityBuf& entry : kAbilityBufs) {
            if (static_cast<int>(entry.ability) != type) continue;
            mBuf_ = GameRunningData::CreateBufCreatorFrom(static_cast<int>(entry.buf), linkIndex, value1, value2);
        }
    } catch (const std::exception& e) {
        engine::Log::Warningf(
            "EquipExtraBuf ability {} links no effect row {} of table 8 ({}); default radius and period", type,
            linkIndex, e.what());
        // The throw may come after some fields were written, so all three are set again here.
        mTriggerTime_ = kDefaultTriggerTime;
        mRangeRadius_ = static_cast<float>(kDefaultRadius) * kRadiusToWorld;
        mBuf_ = BufCreator{};
    }
}

}  // namespace game
