// Sweeps: the unlocked kinds, the rewards of a finished sweep and the server's copy of the sweeps.
#include "controller/GameManager.h"
#include "controller/links/IUI_Sweep_Over.h"
#include "framework/data/GameDataContainer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "model/records/SweepData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "protocol/Plane.pb.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace game {

namespace {

using V = VornGameDataId;
using Items = std::vector<std::shared_ptr<BaseItemData>>;
// Works out what a finished sweep yields and restores the sweeps from the server's copy.
// GetSweepRewardsByType gathers items, coins and experience for one kind, mostly from a row of the
// BattleSkip table, and passes them to the result window. The main-trace kind draws from the
// stage's own drop list, and the endless kind goes by the best wave. CheckSweepData replaces the
// stored sweeps, that best wave and the unlocked kinds, so it decides what later calls work with.
constexpr int kChaseRow = 0;
constexpr int kAnnihilateRow = 1;
constexpr int kBossRushRow = 3;
constexpr int kIllegalZoneRow = 4;
constexpr float kGoldPlaneCoins = 1.2f;
constexpr float kMainTraceExp = 0.8f;
// Sweep kinds 0..5 come from the server's copy; anything else is left out.
constexpr std::uint32_t kSweepKinds = 6;

// A uniform whole number of the inclusive range; the bounds in either order.
int Between(int a, int b) {
    // Range leaves out its upper bound, hence the + 1: Between(5, 3) becomes Range(3, 6) and gives
    // 3, 4 or 5.
    return engine::Random::Range(std::min(a, b), std::max(a, b) + 1);
}

void Track(const std::string& event, const std::string& value) {
    NimboSdk::Instance().TrackEvent(event, value);
}

// Tells equipment from other drops when the main-trace sweep sorts a stage's drop list into its
// pools.
bool IsEquipmentTable(int table) {
    return table == ItemTable::kWingman || table == ItemTable::kWeapon || table == ItemTable::kArmor ||
           table == ItemTable::kMicrochip || table == ItemTable::kSkillEquipment;
}

}  // namespace

bool GameManager::GetSweepTypeUnlockTag(SweepType type) const {
    return std::find(mAllSweepTypeUnlockTag_.begin(), mAllSweepTypeUnlockTag_.end(), type) !=
           mAllSweepTypeUnlockTag_.end();
}

// Adds a kind once; a repeat returns early and causes neither a save nor a sync.
void GameManager::AddSweepTypeUnlockTag(SweepType type) {
    if (GetSweepTypeUnlockTag(type)) return;
    mAllSweepTypeUnlockTag_.push_back(type);
    SaveSweepTypeUnluckTag(mArchiveData_.get(), true, false);
    Sync();
}

// Each case fills the shared rewards, coins and exp, and the common end reports and shows them.
// Coins become an item only through grantCoins, so a case that sets coins has to call it
// afterwards. The meaning of level depends on the kind: a stage for the main trace, a multiplier
// for the illegal zone.
void GameManager::GetSweepRewardsByType(SweepType type, int level, bool isGoldPlane) {
    GameRunningData& m = *mRunningData_;
    const int achieved = m.mAchieveStage_;
    Items rewards;
    int exp = 0;
    int coins = 0;
    // The result may be null, which is why it is tested before it enters the rewards.
    const auto item = [&m](ItemType t, int count) {
        return m.CreateBaseItem(ItemTable::kItem, static_cast<int>(t), count, 1, 0);
    };
    const auto grantCoins = [&] {
        if (coins < 1) return;
        // Writes the raised amount back into the shared variable, so the later raid_coins event
        // reports it too. The fraction is cut off: 104 coins become 124.
        if (isGoldPlane) coins = static_cast<int>(static_cast<float>(coins) * kGoldPlaneCoins);
        if (auto gold = item(ItemType::eGold, coins)) rewards.push_back(std::move(gold));
        Track("mopup_coins", fmt::format("value,{}", coins));
    };
    // Each link of a reward row: the item row (an ItemType) and its values p, q, r.
    const auto links = [](int row, const auto& each) {
        ForEachLink(BaseItemData::GetVornData(), V::GD_TYPE_BattleSkip, row,
                    [&](int, int linked, const std::vector<int>& v) { each(static_cast<ItemType>(linked), v); });
    };
    try {
        switch (type) {
            case SweepType::ST_endless: {
                // From wave 25 on the reward is fixed at four bronze chests and one gold chest.
                // Below that each full five waves give one bronze chest: wave 24 gives 4, wave 9
                // gives 1, and under 5 there is none.
                const int best = mEndlessMaxWave_;
                if (best >= 25) {
                    if (auto bronze = item(ItemType::eBronzeChest, 4)) rewards.push_back(std::move(bronze));
                    if (auto gold = item(ItemType::eGoldChest, 1)) rewards.push_back(std::move(gold));
                } else if (best >= 5) {
                    if (auto bronze = item(ItemType::eBronzeChest, best / 5)) rewards.push_back(std::move(bronze));
                }
                Track("raid_endless", "");
                break;
            }
            case SweepType::ST_bossRush: {
                const auto vorn = BaseItemData::GetVornData();
                // The count is checked before the first link is read, so a row without links
                // leaves the coins at 0. The amount is the link's first value, with no draw and no
                // scaling by stage.
                if (vorn.GetGameDataLinkCount(V::GD_TYPE_BattleSkip, kBossRushRow) > 0) {
                    if (const auto link = vorn.GetGameDataLinkList(V::GD_TYPE_BattleSkip, kBossRushRow, 0))
                        coins = LinkValue(std::get<2>(*link), 0);
                }
                grantCoins();
                Track("raid_bossrush", "");
                break;
            }
            // Kind 2 is the chase activity's sweep and kind 3 the annihilate activity's, whatever their names say.
            case SweepType::ST_annihulate: {
                links(kChaseRow, [&](ItemType t, const std::vector<int>& v) {
                    // The draw comes before the multiplication, and the + 1 still pays at stage 0.
                    // A range of 100 to 200 with stage 4 reached gives 500 to 1000 in steps of 5.
                    if (t == ItemType::eGold) coins = Between(LinkValue(v, 0), LinkValue(v, 1)) * (achieved + 1);
                    if (t == ItemType::eExp) exp = LinkValue(v, 0);
                });
                grantCoins();
                Track("raid_chase", "");
                break;
            }
            case SweepType::ST_chase: {
                std::shared_ptr<BaseItemData> equipment;
                std::shared_ptr<BaseItemData> material;
                // The links are only collected here, so the order of the table row does not set
                // the order of the rewards: gold comes first, then the material, then the
                // equipment.
                links(kAnnihilateRow, [&](ItemType t, const std::vector<int>& v) {
                    if (t == ItemType::eGold) coins = Between(LinkValue(v, 0), LinkValue(v, 1)) * (achieved + 1);
                    if (t == ItemType::eRandEquip1) equipment = item(t, Between(LinkValue(v, 0), LinkValue(v, 1)));
                    // Scaled by the stage reached but at least by 1, so stage 0 still gives the
                    // plain amount.
                    if (t == ItemType::eRandMaterial)
                        material = item(t, Between(LinkValue(v, 0), LinkValue(v, 1)) * std::max(achieved, 1));
                    if (t == ItemType::eExp) exp = LinkValue(v, 0);
                });
                grantCoins();
                // The random items stand for what they draw; they are not granted themselves.
                for (const auto& random : {material, equipment}) {
                    // A random item that was not made is null; the cast then gives null as well
                    // and the item is skipped.
                    if (auto* drawn = dynamic_cast<ItemData*>(random.get()))
                        for (const auto& piece : drawn->GetRandomList()) rewards.push_back(piece);
                }
                Track("raid_annihilate", "");
                break;
            }
            case SweepType::ST_illegalZone: {
                std::shared_ptr<BaseItemData> planeMaterial;
                links(kIllegalZoneRow, [&](ItemType t, const std::vector<int>& v) {
                    const auto risen = [&] {
                        // Both bounds rise by the same amount, so the width of the range stays.
                        // With values 10, 20 and 5, level 3 adds 15 and draws from 25 to 35.
                        const int rise = level * LinkValue(v, 2);
                        return Between(LinkValue(v, 0) + rise, LinkValue(v, 1) + rise);
                    };
                    if (t == ItemType::eMaterialPlane) {
                        // A count below 1 makes no item, so the pointer stays null and is passed
                        // over after the coins.
                        if (const int count = risen(); count >= 1) planeMaterial = item(t, count);
                    }
                    if (t == ItemType::eGold) coins = risen();
                    if (t == ItemType::eExp) exp = LinkValue(v, 0);
                });
                grantCoins();
                if (planeMaterial) rewards.push_back(std::move(planeMaterial));
                Track("raid_illegalzone", "");
                break;
            }
            case SweepType::ST_MainTrace: {
                const StageData* stage = m.GetStageData(level);
                // An unknown stage leaves the rewards empty, yet the common end still runs and
                // opens the window.
                if (!stage) {
                    engine::Log::Warning("MainTraceSweep_stageData is null");
                    break;
                }
                std::vector<std::pair<int, int>> equipmentPool;
                std::vector<std::pair<int, int>> itemPool;
                // Sorts the drops into two pools that are drawn from separately; entries of other
                // tables take no part.
                for (const StageDropData& d : stage->mDroppableDataList_) {
                    if (IsEquipmentTable(d.mDataTypeIndex_))
                        equipmentPool.emplace_back(d.mDataTypeIndex_, d.mDataIndex_);
                    if (d.mDataTypeIndex_ == ItemTable::kItem) itemPool.emplace_back(d.mDataTypeIndex_, d.mDataIndex_);
                }
                // Draws with replacement, one piece at a time, so the same row can come up
                // repeatedly. An empty pool gives nothing and avoids a draw from an empty range.
                const auto draw = [&m, &rewards](const std::vector<std::pair<int, int>>& pool, int times) {
                    for (int i = 0; i < times && !pool.empty(); ++i) {
                        const auto [table, row] =
                            pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
                        if (auto piece = m.CreateBaseItem(table, row, 1, 1, 0)) rewards.push_back(std::move(piece));
                    }
                };
                const int itemLimit = stage->mItemDropMaxLimit_;
                // Limits up to 10 are used as they are, larger ones are halved: 10 gives 10 draws,
                // 20 also gives 10.
                draw(itemPool, itemLimit < 11 ? itemLimit : itemLimit / 2);
                // A limit of 0 or less gives no piece (one would come of a draw from an empty range).
                const int equipmentLimit = stage->mEquipmentDropMaxLimit_;
                // Gives between 1 and the limit: with a limit of 3, Range yields 0 to 2 and the +
                // 1 makes it 1 to 3.
                if (equipmentLimit > 0) draw(equipmentPool, engine::Random::Range(0, equipmentLimit) + 1);
                // Base experience plus a share for each wave, times 0.8 and cut to a whole number:
                // 101 + 10 * 5 = 151 gives 120.
                exp = static_cast<int>(static_cast<float>(stage->mBaseExp_ + stage->mWaveCount_ * stage->mWaveExp_) *
                                       kMainTraceExp);
                break;
            }
            default:
                break;
        }
    } catch (const std::exception& e) {
        // A reward row the tables do not hold: what was made so far is granted.
        engine::Log::Warning(fmt::format("GetSweepRewardsByType {}: {}", static_cast<int>(type), e.what()));
    }
    // Endless and main-trace sweeps leave coins at 0, so they send no such event.
    if (coins >= 1) Track("raid_coins", fmt::format("value,{}", coins));
    Track("use_raid", "");
    // The rewards leave this method only through the window; nothing is added to the player's
    // items here.
    engine::GameObject* window = CreatePopUp(WindowNames::kUI_Sweep_Over);
    if (auto* over = window ? window->GetComponent<IUI_Sweep_Over>() : nullptr)
        over->InitData(static_cast<int>(type), rewards, exp, level);
}

// Replaces the local sweeps instead of merging, so a kind absent from the server's copy is gone
// afterwards.
void GameManager::CheckSweepData(const Person& person) {
    auto& sweeps = mRunningData_->GetSweepData();
    sweeps.clear();
    int dropped = 0;
    for (const AllSweepData& s : person.allsweepdata()) {
        // Tested before the cast to SweepType, so only the numbers 0 to 5 become a kind.
        if (s.sweeptype() >= kSweepKinds) {
            ++dropped;
            continue;
        }
        auto sweep = std::make_shared<SweepData>();
        sweep->Init(static_cast<int>(s.useplaneindex()), static_cast<std::int64_t>(s.startsweeptime()),
                    static_cast<int>(s.sweeptotaltime()), static_cast<SweepType>(s.sweeptype()),
                    static_cast<int>(s.currentlevel()));
        // Stored by kind: if the server sends two entries of one kind, the later one stays.
        // Reading the key from the pointer being moved is fine, as it is emptied only when the
        // assignment itself runs.
        sweeps[sweep->mSweepType] = std::move(sweep);
    }
    mEndlessMaxWave_ = static_cast<int>(person.sweependlessmaxwave());
    mAllSweepTypeUnlockTag_.clear();
    for (const std::uint32_t tag : person.sweeptypeunlucktag()) {
        if (tag < kSweepKinds)
            mAllSweepTypeUnlockTag_.push_back(static_cast<SweepType>(tag));
        else
            ++dropped;
    }
    if (dropped > 0) engine::Log::Warning(fmt::format("CheckSweepData: {} entries of unknown kinds left out", dropped));
}

}  // namespace game
