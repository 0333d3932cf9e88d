#include "model/items/BaseEquipmentData.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "platform/engine/EnumNames.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace game {

ENGINE_REGISTER_ENUM_NAMES(QualityType, {{"eNone", QualityType::eNone},
                                         {"eWhite", QualityType::eWhite},
                                         {"eGreen", QualityType::eGreen},
                                         {"eBlue", QualityType::eBlue},
                                         {"ePurple", QualityType::ePurple},
                                         {"eYellow", QualityType::eYellow},
                                         {"eOrange", QualityType::eOrange},
                                         {"eRed", QualityType::eRed}});

namespace {

constexpr int kSpecialStatusTable = 9;

// The columns every kind shares, by table id.
struct KindColumns {
    int table;
    GoodType goodType;
    int qualityText;
    int quality;
    int fusion;
};

constexpr std::array<KindColumns, 5> kKinds{{
    {ItemTable::kWingman, GoodType::eWingman, 4, 12, 13},
    {ItemTable::kWeapon, GoodType::eWeapon, 4, 12, 13},
    {ItemTable::kArmor, GoodType::eAmor, 4, 12, 13},
    {ItemTable::kMicrochip, GoodType::eMicrochip, 4, 11, 12},
    {ItemTable::kSkillEquipment, GoodType::eSkillEq, 4, 11, 12},
}};

}  // namespace

void BaseEquipmentData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseItemData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    mBaseItemType_ = BaseItemType::eEquipment;
    const auto& kesh = GetKeshData();
    KindColumns kind{typeIndex, GoodType::eNone, 0, 0, 0};
    for (const auto& k : kKinds) {
        if (k.table == typeIndex) kind = k;
    }
    mGoodType_ = kind.goodType;
    mQualityName = kesh.GetGameDataString(typeIndex, dataIndex, kind.qualityText);
    mQualityType_ = static_cast<QualityType>(kesh.GetGameDataElement(typeIndex, dataIndex, kind.quality).second);
    mForgeIndex_ = kesh.GetGameDataElement(typeIndex, dataIndex, kind.fusion).second;
    mEquiped_ = false;
    mNew_ = true;
    mExtraSkillList_.clear();
    mLockedExtraSkillList_.clear();
    mDismantleList_.clear();
    ForEachLink(kesh, typeIndex, dataIndex, [&](int table, int row, const std::vector<int>& values) {
        if (table == ItemTable::kStageSkill) {
            mAtachSkill_ = CreateBaseItem<StageSkill>(ItemTable::kStageSkill, row);
        } else if (table == ItemTable::kItem) {
            mDismantleList_.emplace_back(row, LinkValue(values, 0));
        } else if (table == kSpecialStatusTable) {
            ExtraSkill extra;
            const int lockIndex = LinkValue(values, 3);
            extra.Init(row, lockIndex, LinkValue(values, 0), LinkValue(values, 1));
            (lockIndex != 0 ? mLockedExtraSkillList_ : mExtraSkillList_).push_back(std::move(extra));
        }
    });
}

void BaseEquipmentData::ReadKindColumns(int maxLvColumn, int dismantleColumn) {
    const auto& kesh = GetKeshData();
    mNameKey_ = kesh.GetGameDataString(mDataTypeIndex_, mDataIndex_, 0);
    mDescriptionKey_ = kesh.GetGameDataString(mDataTypeIndex_, mDataIndex_, 1);
    mLvUpMaxLvVal_ = kesh.GetGameDataInt(mDataTypeIndex_, mDataIndex_, maxLvColumn);
    mDismantle_ = kesh.GetGameDataInt(mDataTypeIndex_, mDataIndex_, dismantleColumn) == 1;
}

bool BaseEquipmentData::Visit(ItemJson& obj) const {
    BaseItemData::Visit(obj);
    obj["Lv"] = mLv_.Value();
    obj["IsEquiped"] = mEquiped_;
    return true;
}

void BaseEquipmentData::LoadBy(const ItemJson& obj) {
    Init(mDataTypeIndex_, mDataIndex_, 1, 0);
    if (const auto lv = obj.find("Lv"); lv != obj.end()) mLv_ = lv->get<int>();
    if (const auto equiped = obj.find("IsEquiped"); equiped != obj.end() && equiped->is_boolean())
        mEquiped_ = equiped->get<bool>();
    mNew_ = false;
}

std::string BaseEquipmentData::ToString() const {
    const auto quality = engine::EnumNames::NameOf(typeid(QualityType), static_cast<std::int64_t>(mQualityType_));
    const long long itemId =
        static_cast<long long>(mDataTypeIndex_) * 1000000 + static_cast<long long>(mDataIndex_) * 1000 + mLv_.Value();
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
    const float sum = static_cast<float>(base + change * (mLv_.Value() - 1));
    return static_cast<int>(std::ceil((v + 1.0f) * sum));
}

bool BaseEquipmentData::IsSameEquipment(const BaseEquipmentData& data) const {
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
    for (const auto& e : mExtraSkillList_) {
        if (e.mABTtype_ == type) sum += e.mBaseVal_;
    }
    return sum;
}

}  // namespace game
