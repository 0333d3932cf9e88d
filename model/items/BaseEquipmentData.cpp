/*
 * Holds what the equipment kinds share: reading a table row into fields, saving and restoring
 * level and worn state, and computing stats. Init looks up the columns for the piece's table, then
 * sorts the row's links into an attached skill, dismantling rewards and extra abilities. LoadBy
 * runs Init first and lays the saved values over the result, so table data is read afresh and only
 * the level and worn flag come from the save.
 */
#include "model/items/BaseEquipmentData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "platform/engine/EnumNames.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace game {

// ToString looks these names up by type and value to print the quality as text.
ENGINE_REGISTER_ENUM_NAMES(QualityType, {{"eNone", QualityType::eNone},
                                         {"eWhite", QualityType::eWhite},
                                         {"eGreen", QualityType::eGreen},
                                         {"eBlue", QualityType::eBlue},
                                         {"ePurple", QualityType::ePurple},
                                         {"eYellow", QualityType::eYellow},
                                         {"eOrange", QualityType::eOrange},
                                         {"eRed", QualityType::eRed}});

namespace {

using K = GameDataId;

// The columns every kind shares, by table.
struct KindColumns {
    // Table id that Init compares with its typeIndex to find the entry.
    K table;
    GoodType goodType;
    K qualityText;
    K quality;
    K fusion;
};

constexpr std::array<KindColumns, 5> kKinds{{
    {K::GD_TYPE_Drones, GoodType::eWingman, K::GD_ID_Drones_QualityText_String, K::GD_ID_Drones_Quality_Data,
     K::GD_ID_Drones_Fusion_Data},
    {K::GD_TYPE_EquitmentWeapon, GoodType::eWeapon, K::GD_ID_EquitmentWeapon_QualityText_String,
     K::GD_ID_EquitmentWeapon_Quality_Data, K::GD_ID_EquitmentWeapon_Fusion_Data},
    {K::GD_TYPE_EquitmentArmor, GoodType::eAmor, K::GD_ID_EquitmentArmor_QualityText_String,
     K::GD_ID_EquitmentArmor_Quality_Data, K::GD_ID_EquitmentArmor_Fusion_Data},
    {K::GD_TYPE_Chip, GoodType::eMicrochip, K::GD_ID_Chip_QualityText_String, K::GD_ID_Chip_Quality_Data,
     K::GD_ID_Chip_Fusion_Data},
    {K::GD_TYPE_EquitmentSkill, GoodType::eSkillEq, K::GD_ID_EquitmentSkill_QualityText_String,
     K::GD_ID_EquitmentSkill_Quality_Data, K::GD_ID_EquitmentSkill_Fusion_Data},
}};

}  // namespace

void BaseEquipmentData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    // The base part comes first: it stores the table and row that ReadKindColumns later reads from
    // the fields.
    BaseItemData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    mBaseItemType_ = BaseItemType::eEquipment;
    const auto kesh = GetKeshData();
    const auto table = static_cast<K>(typeIndex);
    // A table that matches no entry keeps the good type eNone.
    KindColumns kind{table, GoodType::eNone, K{}, K{}, K{}};
    for (const auto& k : kKinds) {
        if (k.table == table) kind = k;
    }
    mGoodType_ = kind.goodType;
    mQualityName = kesh.GetGameDataString(table, dataIndex, kind.qualityText);
    // The quality and fusion columns hold an element reference; only its second part, the row, is
    // used, here as the enum value.
    mQualityType_ = static_cast<QualityType>(kesh.GetGameDataElement(table, dataIndex, kind.quality).second);
    mForgeIndex_ = kesh.GetGameDataElement(table, dataIndex, kind.fusion).second;
    mEquiped_ = false;
    mNew_ = true;
    // Links are appended below, so a repeated Init, as LoadBy may cause, would double the entries
    // without these clears.
    mExtraSkillList_.clear();
    mLockedExtraSkillList_.clear();
    mDismantleList_.clear();
    ForEachLink(kesh, table, dataIndex, [&](int linkedTable, int row, const std::vector<int>& values) {
        if (linkedTable == ItemTable::kStageSkill) {
            mAtachSkill_ = CreateBaseItem<StageSkill>(ItemTable::kStageSkill, row);
        } else if (linkedTable == ItemTable::kItem) {
            mDismantleList_.emplace_back(row, LinkValue(values, 0));
        } else if (linkedTable == static_cast<int>(K::GD_TYPE_SpecialStatus)) {
            ExtraSkill extra;
            // The value at position 3 decides the list: values 2, 10, 0, 3 give lock index 3 and
            // go to the locked list, while a 0 there makes the ability count at once in
            // IsHaveExtraSkill and GetExtraSkillValue.
            const int lockIndex = LinkValue(values, 3);
            extra.Init(row, lockIndex, LinkValue(values, 0), LinkValue(values, 1));
            (lockIndex != 0 ? mLockedExtraSkillList_ : mExtraSkillList_).push_back(std::move(extra));
        }
    });
}

// Relies on the table and row stored by BaseItemData::Init, so it must run after it. The dismantle
// flag is true for exactly 1; other numbers give false.
void BaseEquipmentData::ReadKindColumns(GameDataId name, GameDataId description, GameDataId maxLv,
                                        GameDataId dismantle) {
    const auto kesh = GetKeshData();
    const auto table = static_cast<GameDataId>(mDataTypeIndex_);
    mNameKey_ = kesh.GetGameDataString(table, mDataIndex_, name);
    mDescriptionKey_ = kesh.GetGameDataString(table, mDataIndex_, description);
    mLvUpMaxLvVal_ = kesh.GetGameDataInt(table, mDataIndex_, maxLv);
    mDismantle_ = kesh.GetGameDataInt(table, mDataIndex_, dismantle) == 1;
}

bool BaseEquipmentData::Visit(ItemJson& obj) const {
    BaseItemData::Visit(obj);
    obj["Lv"] = mLv_.Value();
    obj["IsEquiped"] = mEquiped_;
    return true;
}

void BaseEquipmentData::LoadBy(const ItemJson& obj) {
    // Must come before the saved values are applied, because it resets the worn flag and marks the
    // piece as new.
    Init(mDataTypeIndex_, mDataIndex_, 1, 0);
    // A missing level keeps the current one. A value that is not a number makes get throw, which
    // LoadFromJson catches and turns into a failed load.
    if (const auto lv = obj.find("Lv"); lv != obj.end()) mLv_ = lv->get<int>();
    if (const auto equiped = obj.find("IsEquiped"); equiped != obj.end() && equiped->is_boolean())
        mEquiped_ = equiped->get<bool>();
    // Undoes the mark set by Init: a piece restored from a save is not a new one.
    mNew_ = false;
}

std::string BaseEquipmentData::ToString() const {
    const auto quality = engine::EnumNames::NameOf(typeid(QualityType), static_cast<std::int64_t>(mQualityType_));
    // Table, row and level packed into one number: table 4, row 12, level 3 gives 4012003. The
    // widening to long long comes before the multiplication so that it cannot overflow an int.
    const long long itemId =
        static_cast<long long>(mDataTypeIndex_) * 1000000 + static_cast<long long>(mDataIndex_) * 1000 + mLv_.Value();
    // The escaped bytes are the UTF-8 form of a full-width colon. A quality without a registered
    // name is printed as its number.
    return fmt::format(" {}:{}:{}:{}:{}:ItemID\xEF\xBC\x9A{}", mName_(),
                       quality ? std::string(*quality) : std::to_string(static_cast<int>(mQualityType_)),
                       mDataTypeIndex_, mDataIndex_, mCount_(), itemId);
}

int BaseEquipmentData::GetAtkValue(float) const {
    return 0;
}
int BaseEquipmentData::GetHpValue(float) const {
    return 0;
}

int BaseEquipmentData::StatAt(int base, int change, float v) const {
    // Level 1 adds no growth. With base 33, change 5 and level 4 the sum is 48; v = 0.1 makes that
    // 52.8, which is rounded up to 53.
    const float sum = static_cast<float>(base + change * (mLv_.Value() - 1));
    return static_cast<int>(std::ceil((v + 1.0f) * sum));
}

bool BaseEquipmentData::IsSameEquipment(const BaseEquipmentData& data) const {
    // Count, worn state and abilities play no part in the comparison.
    return mDataTypeIndex_ == data.mDataTypeIndex_ && mDataIndex_ == data.mDataIndex_ && mLv_ == data.mLv_;
}

bool BaseEquipmentData::IsHaveExtraSkill(ExtraSkillType type) const {
    for (const auto& e : mExtraSkillList_) {
        if (e.mABTtype_ == type) return true;
    }
    return false;
}

int BaseEquipmentData::GetExtraSkillValue(ExtraSkillType type) const {
    int sum = 0;
    // Several abilities of one kind add up, and a kind that is absent gives 0. Locked abilities
    // are not looked at.
    for (const auto& e : mExtraSkillList_) {
        if (e.mABTtype_ == type) sum += e.mBaseVal_;
    }
    return sum;
}

}  // namespace game
