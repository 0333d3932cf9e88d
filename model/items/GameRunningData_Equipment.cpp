// Equipment operations: upgrade, fuse, recast, evolve and dismantle. The screens choose the pieces and pay; these
// change storage, the equipped slots and the counters, refund the spending the tables say, and announce it.
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"

#include <algorithm>

namespace game {

namespace {

constexpr auto kUpgradeUse = GameDataId::GD_TYPE_UpgradeUse;

// A kind without its own case counts toward the weapon task, skill equipment included.
DailyTaskType UpgradeTaskOf(GoodType type) {
    switch (type) {
        case GoodType::eAmor:
            return DailyTaskType::eUpdateArmor;
        case GoodType::eWingman:
            return DailyTaskType::eUpdateWingman;
        case GoodType::eMicrochip:
            return DailyTaskType::eUpdateChip;
        default:
            return DailyTaskType::eUpdataWeapon;
    }
}

// The recast result rows of skill equipment, by quality.
constexpr ItemType kSkillRecastRows[] = {ItemType::eRandEquipSkillWhite,  ItemType::eRandEquipSkillGreen,
                                         ItemType::eRandEquipSkillBlue,   ItemType::eRandEquipSkillPurple,
                                         ItemType::eRandEquipSkillYellow, ItemType::eRandEquipSkillOrange};

// The random-equipment item a recast into `quality` draws from; none past the last quality that has one.
std::optional<int> RecastRow(GoodType kind, int quality) {
    if (kind == GoodType::eSkillEq) {
        // The array has six entries, so qualities 0 to 5 pass. Quality 6, which a successful
        // recast of a quality 5 piece asks for, gives none.
        if (quality < 0 || quality >= static_cast<int>(std::size(kSkillRecastRows))) return std::nullopt;
        return static_cast<int>(kSkillRecastRows[quality]);
    }
    // Adding the quality to the first row needs eRandEquip1 to eRandEquip6 to be consecutive and
    // in quality order: quality 2 gives the value two past eRandEquip1.
    const int row = static_cast<int>(ItemType::eRandEquip1) + quality;
    if (quality < 0 || row > static_cast<int>(ItemType::eRandEquip6)) return std::nullopt;
    return row;
}

// Compares object addresses, so another piece of the same row and level is not mistaken for this
// one. The answer is none when no slot holds the piece, whatever its equipped flag says.
std::optional<EquipGoodPos> SlotOf(const std::map<EquipGoodPos, std::shared_ptr<BaseEquipmentData>>& slots,
                                   const BaseEquipmentData* piece) {
    for (const auto& [pos, held] : slots)
        if (held.get() == piece) return pos;
    return std::nullopt;
}

}  // namespace

std::optional<ItemType> GameRunningData::UpgradeMaterialOf(GoodType type) {
    switch (type) {
        case GoodType::eWeapon:
            return ItemType::eMaterialWeapon;
        case GoodType::eAmor:
            return ItemType::eMaterialAmor;
        case GoodType::eMicrochip:
            return ItemType::eMaterialChip;
        case GoodType::eWingman:
            return ItemType::eMaterialWingman;
        case GoodType::eSkillEq:
            return ItemType::eMaterialSkillEq;
        default:
            return std::nullopt;
    }
}

bool GameRunningData::IsCanUpgrade(const BaseEquipmentData& data) const {
    return data.mLv_.Value() < data.mLvUpMaxLvVal_;
}

// Only checks; nothing is paid or changed. The level limit and the material kind are tested first,
// so no price row is read for a piece that is already at its limit.
bool GameRunningData::IsEquipmentAchieveUpgradeConditions(const BaseEquipmentData& data) const {
    const auto material = UpgradeMaterialOf(data.mGoodType_);
    if (!IsCanUpgrade(data) || !material) return false;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    // Row level - 1 holds the price of leaving that level: a level 1 piece reads row 0 to reach
    // level 2.
    const int row = data.mLv_.Value() - 1;
    return GetStorageItemByType(*material)->mCount_() >=
               kesh.GetGameDataInt(kUpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Material_int) &&
           mGold.Value() >= kesh.GetGameDataInt(kUpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Gold_int);
}

// Answers gold first, material second, summed over the steps already taken. A level 4 piece adds
// up rows 0, 1 and 2, the prices of the steps 1 to 2, 2 to 3 and 3 to 4. Level 1 has cost nothing
// and reads no table.
std::pair<int, int> GameRunningData::CalculateEquipmentUpgradeConsumed(const BaseEquipmentData& data) const {
    std::pair<int, int> spent{0, 0};
    if (data.mLv_.Value() <= 1) return spent;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    for (int row = 0; row <= data.mLv_.Value() - 2; ++row) {
        spent.first += kesh.GetGameDataInt(kUpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Gold_int);
        spent.second += kesh.GetGameDataInt(kUpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Material_int);
    }
    return spent;
}

// Refuses only a null piece or one at its level limit. Whether the player can afford the step is
// not tested here; IsEquipmentAchieveUpgradeConditions answers that and has to be asked before the
// price is taken.
bool GameRunningData::UpgradeEquipment(const EquipPtr& data) {
    if (!data || !IsCanUpgrade(*data)) return false;
    data->mLv_ = data->mLv_.Value() + 1;
    MarkSection(Section::SaveEquipmentData);
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
    // One upgrade advances two daily tasks, that of the kind and the general one, but only the
    // general one of the week.
    UpdateDailyTaskByType(UpgradeTaskOf(data->mGoodType_), 1);
    UpdateWeekTaskProgress(DailyTaskType::eUpgradeEquip, 1);
    UpdateDailyTaskByType(DailyTaskType::eUpgradeEquip, 1);
    // The level was raised above, so this holds on the very step that reaches the limit: with a
    // limit of 20, on the step from 19 to 20. The supply section is then saved at once, while the
    // equipment section is only marked.
    if (data->mLv_.Value() == data->mLvUpMaxLvVal_ && data->mQualityType_ == QualityType::eBlue &&
        data->mGoodType_ == GoodType::eWeapon) {
        if (GameRunState* run = IModelHost::State()) run->mBlueWeaponUpdateMaxTag_ = 1;
        if (IModelHost* host = IModelHost::Get()) host->SaveSectionNow(Section::SaveSupplyInfo);
    }
    return true;
}

// Erases the one list entry that is this very object and does nothing when it is absent. Slots are
// not touched, so a caller must empty or hand on the slot of an equipped piece itself, or the slot
// map would go on holding it.
void GameRunningData::RemoveEquipmentFromStorage(const EquipPtr& piece) {
    const auto it = std::find(mAllEquipmentsList_.begin(), mAllEquipmentsList_.end(), piece);
    if (it != mAllEquipmentsList_.end()) mAllEquipmentsList_.erase(it);
}

// Replaces whatever the slot held; the piece must not be null. The replaced piece keeps its
// equipped flag, and the callers here take it out of storage afterwards. The dirty flag makes the
// next query of the extra-ability totals rebuild them.
void GameRunningData::PutIntoSlot(EquipGoodPos pos, const EquipPtr& piece) {
    mEquipedGoodDic_[pos] = piece;
    piece->mEquiped_ = true;
    piece->mNew_ = false;
    mEquipedEquipmentDirty_ = true;
}

// Erases the map entry instead of storing null, and leaves the equipped flag of the piece as it
// is.
void GameRunningData::EmptySlot(EquipGoodPos pos) {
    mEquipedGoodDic_.erase(pos);
    mEquipedEquipmentDirty_ = true;
}

// Credits the player and appends an item for each credited part to returnItems, so a caller must
// not grant that list again. Material is skipped for a kind that has no upgrade material. The
// result is the gold credited, 0 when there was none.
int GameRunningData::RefundSpending(int gold, int material, GoodType kind, std::vector<ItemPtr>& returnItems) {
    const auto materialType = UpgradeMaterialOf(kind);
    if (material > 0 && materialType) {
        auto item = CreateBaseItem(ItemTable::kItem, static_cast<int>(*materialType), material, 1, 0);
        AddBaseItemToStorage(item, true, "");
        returnItems.push_back(std::move(item));
    }
    if (gold <= 0) return 0;
    ChangeGoldOrDiamondWithEventName(ItemType::eGold, gold, true, "");
    returnItems.push_back(ItemData::CreateGoldItem(gold));
    return gold;
}

// Makes the piece named by the forge index of the first input, in the same table and at that
// input's level. Only the number of inputs and null entries are checked; whether the three belong
// together is up to the caller. A failure changes nothing and leaves returnItems unset, while a
// success sets it, possibly to an empty list. With levels 5, 3 and 1 the result has level 5 and
// rows 0 and 1 are refunded once, for the second input.
GameRunningData::EquipPtr GameRunningData::ForgeEquipments(const EquipList& list,
                                                           std::optional<std::vector<ItemPtr>>& returnItems,
                                                           bool localSave) {
    returnItems.reset();
    if (list.size() != 3 || !list[0] || !list[1] || !list[2]) return nullptr;
    const EquipPtr& first = list[0];
    auto made = std::dynamic_pointer_cast<BaseEquipmentData>(
        CreateBaseItem(first->mDataTypeIndex_, first->mForgeIndex_, 1, 1, 0));
    if (!made) return nullptr;
    made->mLv_ = first->mLv_.Value();
    AddEquipmentToStorage(made, false);
    IModelHost* host = IModelHost::Get();
    if (host) host->doEquipmentChangeDot(true, "forge_equip_get", {made});
    bool handedOn = false;
    // The first equipped input found in a slot passes that slot to the result. Slots of further
    // equipped inputs are emptied, so the result is never worn in two places.
    for (const EquipPtr& input : list) {
        if (!input->mEquiped_) continue;
        const auto pos = SlotOf(mEquipedGoodDic_, input.get());
        if (!pos) continue;
        if (!handedOn) {
            PutIntoSlot(*pos, made);
            handedOn = true;
        } else {
            EmptySlot(*pos);
        }
    }
    returnItems.emplace();
    // The first input's spending lives on in the result's level; the other two are refunded.
    const auto [gold2, material2] = CalculateEquipmentUpgradeConsumed(*list[1]);
    const auto [gold3, material3] = CalculateEquipmentUpgradeConsumed(*list[2]);
    // Both spendings are summed before the refund, so at most one material entry and one gold
    // entry come back.
    RefundSpending(gold2 + gold3, material2 + material3, first->mGoodType_, *returnItems);
    // The caller's list still holds the inputs, so they stay alive for the report that follows
    // their removal.
    for (const EquipPtr& input : list) RemoveEquipmentFromStorage(input);
    if (host) host->doEquipmentChangeDot(false, "forge_equip_remove", list);
    UpdateDailyTaskByType(DailyTaskType::eForgeEquip, 1);
    UpdateWeekTaskProgress(DailyTaskType::eForgeEquip, 1);
    if (localSave) MarkSection(Section::SaveEquipmentData);
    if (GameRunState* run = IModelHost::State()) run->IsShowRecastMark = true;
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
    return made;
}

std::optional<GameRunningData::RecastPrice> GameRunningData::GetRecastPrice(QualityType quality) {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    const int row = static_cast<int>(quality);
    if (row < 0 || row >= vorn.GetGameDataCount(V::GD_TYPE_Compound)) {
        engine::Log::Warning("Recast: no price row for quality " + std::to_string(row));
        return std::nullopt;
    }
    // A read that throws gives no price at all instead of a half-filled one.
    try {
        RecastPrice price;
        price.currencyRow = vorn.GetGameDataElement(V::GD_TYPE_Compound, row, V::GD_ID_Compound_Currency_Data).second;
        price.cost = vorn.GetGameDataInt(V::GD_TYPE_Compound, row, V::GD_ID_Compound_Cost_Int);
        price.baseRate = vorn.GetGameDataInt(V::GD_TYPE_Compound, row, V::GD_ID_Compound_Rate_Int);
        return price;
    } catch (const std::exception& e) {
        engine::Log::Warning("Recast: price row " + std::to_string(row) + " is damaged: " + e.what());
        return std::nullopt;
    }
}

// Tells beforehand whether a successful recast can give anything, without touching storage. It
// asks for the next quality up: skill equipment of quality 2 gets the row at index 3, and quality
// 5 gets none. A row whose item has no random equipment to draw counts as none too.
std::optional<int> GameRunningData::RecastResultRow(GoodType kind, QualityType quality) {
    const auto row = RecastRow(kind, static_cast<int>(quality) + 1);
    if (!row) return std::nullopt;
    const auto random = BaseItemData::CreateBaseItem<ItemData>(ItemTable::kItem, *row);
    if (!random || !random->HasRandomEquipment()) return std::nullopt;
    return row;
}

// Success draws from the quality above that of the first input, failure from the same quality. The
// three inputs are used up in both cases and no upgrade spending is refunded.
GameRunningData::EquipPtr GameRunningData::RecastEquipments(const EquipList& list, bool localSave, bool isSuccess) {
    if (list.size() != 3 || !list[0] || !list[1] || !list[2]) return nullptr;
    const int quality = static_cast<int>(list[0]->mQualityType_) + (isSuccess ? 1 : 0);
    const auto row = RecastRow(list[0]->mGoodType_, quality);
    if (!row) return nullptr;
    auto random = std::dynamic_pointer_cast<ItemData>(CreateBaseItem(ItemTable::kItem, *row, 1, 1, 0));
    if (!random) return nullptr;
    const auto& drawn = random->GetRandomList();
    auto made = drawn.empty() ? nullptr : std::dynamic_pointer_cast<BaseEquipmentData>(drawn.front());
    // Last exit before anything changes: an empty draw, or one that is not equipment, leaves the
    // inputs in storage and in their slots.
    if (!made) return nullptr;
    AddEquipmentToStorage(made, true);
    bool handedOn = false;
    for (const EquipPtr& input : list) {
        if (!input->mEquiped_) continue;
        const auto pos = SlotOf(mEquipedGoodDic_, input.get());
        if (!pos) continue;
        // The draw is random, so unlike in a fusion the slot is handed on only when the result is
        // the same table row as the piece worn there. Otherwise the slot is emptied, which keeps a
        // piece of another kind out of it.
        if (!handedOn && input->mDataTypeIndex_ == made->mDataTypeIndex_ && input->mDataIndex_ == made->mDataIndex_) {
            PutIntoSlot(*pos, made);
            handedOn = true;
        } else {
            EmptySlot(*pos);
        }
    }
    for (const EquipPtr& input : list) RemoveEquipmentFromStorage(input);
    if (localSave) {
        MarkSection(Section::SaveEquipmentData);
        if (IModelHost* host = IModelHost::Get()) host->UpLoadUserData(false);
    }
    if (GameRunState* run = IModelHost::State()) run->IsShowRecastMark = true;
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
    return made;
}

// The first entry only names the table row to make and the kind of material to refund. It is not
// used up, and its slot and storage entry stay as they are; the second and third entries are the
// ones consumed.
GameRunningData::EquipPtr GameRunningData::EvolutionEquipments(const EquipList& list,
                                                               std::optional<std::vector<ItemPtr>>& returnItems,
                                                               bool localSave) {
    returnItems.reset();
    if (list.size() != 3 || !list[0] || !list[1] || !list[2]) return nullptr;
    const EquipPtr& goal = list[0];
    const EquipPtr& second = list[1];
    const EquipPtr& third = list[2];
    auto made =
        std::dynamic_pointer_cast<BaseEquipmentData>(CreateBaseItem(goal->mDataTypeIndex_, goal->mDataIndex_, 1, 1, 0));
    if (!made) return nullptr;
    // The higher level lives on (the second entry's on a tie); the other one's spending is refunded.
    const bool thirdHigher = third->mLv_.Value() > second->mLv_.Value();
    // With levels 4 and 7 the result gets level 7, and the level 4 piece has rows 0 to 2 refunded.
    made->mLv_ = (thirdHigher ? third : second)->mLv_.Value();
    const EquipPtr& refunded = thirdHigher ? second : third;
    AddEquipmentToStorage(made, false);
    bool secondHandedOn = false;
    if (second->mEquiped_) {
        if (const auto pos = SlotOf(mEquipedGoodDic_, second.get())) {
            PutIntoSlot(*pos, made);
            secondHandedOn = true;
        }
    }
    // The slot of the third entry goes to the result only if the second handed none on; otherwise
    // it is emptied, so the result is worn once.
    if (third->mEquiped_) {
        if (const auto pos = SlotOf(mEquipedGoodDic_, third.get())) {
            if (secondHandedOn)
                EmptySlot(*pos);
            else
                PutIntoSlot(*pos, made);
        }
    }
    returnItems.emplace();
    const auto [gold, material] = CalculateEquipmentUpgradeConsumed(*refunded);
    if (RefundSpending(gold, material, goal->mGoodType_, *returnItems) > 0)
        NimboSdk::Instance().TrackEvent("advancement_coins", "value," + std::to_string(gold));
    RemoveEquipmentFromStorage(second);
    RemoveEquipmentFromStorage(third);
    if (localSave) MarkSection(Section::SaveEquipmentData);
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
    return made;
}

// Gives nothing back by itself; DismantleEquipmentWithRefund is the form that also credits the
// refund.
void GameRunningData::DismantleEquipment(const EquipPtr& dData, bool localSave) {
    if (!dData) return;
    if (dData->mEquiped_) {
        if (const auto pos = SlotOf(mEquipedGoodDic_, dData.get())) EmptySlot(*pos);
    }
    RemoveEquipmentFromStorage(dData);
    if (localSave) {
        MarkSection(Section::SaveEquipmentData);
        MarkSection(Section::SaveItemData);
    }
    FireRefreshEvent(RefreshGroups::kEquipmentDataChangeTip);
    UpdateDailyTaskByType(DailyTaskType::eDismateEquip, 1);
    UpdateWeekTaskProgress(DailyTaskType::eDismateEquip, 1);
}

// Works out the refund without changing storage or the piece. Earlier upgrade spending is added to
// entries of the dismantle list, so gold or material comes back only where that list names it.
std::optional<std::vector<std::shared_ptr<ItemData>>> GameRunningData::GetDismantleRefund(
    const BaseEquipmentData& piece) const {
    const KeshGameData kesh = BaseItemData::GetKeshData();
    const int paidRows = std::max(0, piece.mLv_.Value() - 1);
    // A level 5 piece has paid rows 0 to 3 and needs four rows in the table. Checking the count
    // first keeps the sum below from reading past the last row.
    if (paidRows > 0 && kesh.GetGameDataCount(kUpgradeUse) < paidRows) {
        engine::Log::Warning("Dismantle: level " + std::to_string(piece.mLv_.Value()) + " of " + piece.mNameKey_ +
                             " has no upgrade cost row, nothing dismantled");
        return std::nullopt;
    }
    const auto [gold, material] = CalculateEquipmentUpgradeConsumed(piece);
    const auto materialType = UpgradeMaterialOf(piece.mGoodType_);
    bool goldGiven = false;
    bool materialGiven = false;
    std::vector<std::shared_ptr<ItemData>> refund;
    for (const auto& [row, base] : piece.mDismantleList_) {
        auto item = BaseItemData::CreateBaseItem<ItemData>(ItemTable::kItem, row);
        if (!item) {
            engine::Log::Warning("Dismantle: " + piece.mNameKey_ + " names item row " + std::to_string(row) +
                                 ", which does not exist; that entry is left out");
            continue;
        }
        int count = base;
        if (item->mItemType_() == ItemType::eGold) {
            // Only the first gold entry carries the spending, so it is not paid twice: with 250
            // gold spent, entries of 100 and 20 become 350 and 20. The material entries follow the
            // same rule.
            if (!goldGiven) count += gold;
            goldGiven = true;
        } else if (materialType && item->mItemType_() == *materialType) {
            if (!materialGiven) count += material;
            materialGiven = true;
        }
        item->SetmCount_(count);
        refund.push_back(std::move(item));
    }
    return refund;
}

std::optional<std::vector<std::shared_ptr<ItemData>>> GameRunningData::DismantleEquipmentWithRefund(
    const EquipPtr& piece, bool localSave) {
    if (!piece) return std::nullopt;
    // Worked out before the piece is removed, so a refund that cannot be determined leaves the
    // piece where it is.
    auto refund = GetDismantleRefund(*piece);
    if (!refund) return std::nullopt;
    DismantleEquipment(piece, localSave);
    // Entries with a count of 0 stay in the returned list but are not added to storage.
    for (const auto& item : *refund)
        if (item->mCount_() > 0) AddItemToStorage(item->mItemType_(), item->mCount_(), localSave);
    return refund;
}

}  // namespace game
