// The item drops of a kill: the milestone equipment every 100 kills up to the 1000th, the weighted random item
// or equipment, first-clear rewards, the boss extras, the PvP skill pair, the seasonal items and the
// time-limited chest; and the item pickup they are placed as.
#include "controller/GameManager.h"
#include "controller/links/IEnemy.h"
#include "controller/links/IPvpSkillItem.h"
#include "controller/links/IWaveController.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/IItemObject.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/Plane.pb.h"
#include "ui/links/ChatLinks.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace game {

namespace {

using Mode = GameManager::GameModeType;
using Entry = GameRunningData::DropEntry;

// Chooses, limits and places the items of a kill, and shows the time-limited chest flying to the
// plane. Most drops are built by MakeDrop or cloned from a stage record and handed to
// PlaceItemPickup, which ignores a null item, so a failed build costs only that one pickup. The
// milestone and the random drop share two equipment limits, a count for the battle and the budget
// in mDropEquipMaxCount_, both charged only once the item exists. Rewards, activity extras and
// seasonal items pass these limits by. DropKillMilestone, DropRandomItem and DropBossExtras
// dereference the running data unchecked, so their caller has to test it.
constexpr int kItemPickupPrototype = 90;
constexpr std::uint32_t kMilestoneStep = 100;
constexpr std::uint32_t kLastMilestone = 1000;
// mDropRate_ is measured on this scale: a rate of 250 passes the draws 0 to 249, one kill in four.
constexpr int kDropRateScale = 1000;
constexpr int kActivityExtraItems = 6;
constexpr int kComposeWaveCounter = 31;
constexpr int kComposeWeapons = 3;
constexpr int kFirstRewardCounter = 10;
constexpr int kStockingRow = 50;
constexpr int kLanternRow = 61;
constexpr const char* kPvpSkillItemPath = "ScenePrefab/BattleSceneShow/PvpSkillItem";
constexpr const char* kBoxSkeleton = "Skelo/boxdc/box_SkeletonData";

bool IsEquipmentTable(int table) {
    return table == ItemTable::kWingman || table == ItemTable::kWeapon || table == ItemTable::kArmor ||
           table == ItemTable::kMicrochip || table == ItemTable::kSkillEquipment;
}

// The modes that spend the daily equipment budget.
bool SpendsBudget(Mode mode) {
    return mode == Mode::eNormalMode || mode == Mode::eDefendMode || mode == Mode::eBossMode;
}

const BattleWaveData* CurrentWaveRecord(const GameManager& gm, const StageData* stage) {
    // The result points into the stage's own list, so it is good only while that list stays
    // unchanged. Null stands for no stage or an index outside the list.
    const int index = gm.GetCurrentWaveIndex();
    if (!stage || index < 0 || index >= static_cast<int>(stage->mBattleWaveDataList_.size())) return nullptr;
    return &stage->mBattleWaveDataList_[static_cast<std::size_t>(index)];
}

const IWaveController* Wave(const GameManager& gm) {
    // Null means no controller, or one that is not an IWaveController. The callers read that
    // differently: DropPvpSkill stops, while DropBox and DoExtraDropLogic go on as if no enemy
    // were left.
    return dynamic_cast<const IWaveController*>(gm.mCurrentWaveController_.get());
}

// The list must not be empty, which the callers test first, because there would be no valid index
// to draw. The upper bound is excluded, so 3 entries give the indexes 0 to 2. The result refers
// into the list.
template <class T>
const T& Uniform(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// A drop the item factory cannot make is left out with one line.
std::shared_ptr<BaseItemData> MakeDrop(GameRunningData& model, int table, int row, int count) {
    // An exception from the factory ends here, so one bad table row cannot cut short the rest of
    // the kill's drops.
    try {
        if (auto item = model.CreateBaseItem(table, row, count, 1, 0)) return item;
        engine::Log::Warningf("drop: table {} row {} makes no item, left out", table, row);
    } catch (const std::exception& e) {
        engine::Log::Warningf("drop: table {} row {} is left out: {}", table, row, e.what());
    }
    return nullptr;
}

}  // namespace

void GameManager::PlaceItemPickup(const std::shared_ptr<BaseItemData>& item, bool isFirstReward,
                                  const engine::Vector3& worldPos) {
    if (!item || !mRunningData_) return;
    PoolManager* pool = PoolManager::GetInstance();
    engine::GameObject* prototype = GetProtoTypeObject(kItemPickupPrototype);
    engine::GameObject* go =
        pool && prototype ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
    if (!go) return;
    if (auto* pickup = go->GetComponent<IItemObject>()) {
        mRunningData_->RegisterDropItemObjectInBattleScene(pickup);
        pickup->Init(item, isFirstReward);
    }
    // Detached with its world placement kept, then put at the drop point with z set to 0, whatever
    // depth the enemy had.
    go->transform()->SetParent(nullptr, true);
    go->transform()->SetPosition(engine::Vector3(worldPos.x, worldPos.y, 0));
}

std::shared_ptr<BaseItemData> GameManager::DropKillMilestone() {
    GameRunningData& model = *mRunningData_;
    // The kill is counted before any test can return, since the milestones rest on the running
    // total.
    const std::uint32_t kills = ++mKilledEnemyTotalCount_;
    if (kills > kLastMilestone || kills % kMilestoneStep != 0 || !mOpenTreasureBoxTag_) return nullptr;
    // Kill 300 gives bit 2 and kill 1000 bit 9. A bit that is already set means this milestone has
    // been dealt with.
    const auto bit = static_cast<std::size_t>(kills / kMilestoneStep - 1);
    if (bit >= mKilledEnemyDropBits_.size() || mKilledEnemyDropBits_[bit]) return nullptr;
    std::shared_ptr<BaseItemData> equipment;
    if (model.mDroppedEquipCountInBattleScene_ < model.mMaxDropEquipCountInBattleScene_) {
        std::vector<Entry> entries;
        for (const Entry& e : model.mDropList_)
            if (IsEquipmentTable(std::get<1>(e))) entries.push_back(e);
        // Modes placed after eBossMode in the enum need no budget, so this test depends on the
        // enum's order. The others need at least 1 left.
        if (!entries.empty() && (mGameModeType_ > Mode::eBossMode || mDropEquipMaxCount_ >= 1)) {
            // Each equipment entry has the same chance here; the running weights of the drop list
            // play no part.
            const Entry& e = Uniform(entries);
            equipment = MakeDrop(model, std::get<1>(e), std::get<2>(e), 1);
            if (equipment) {
                ++model.mDroppedEquipCountInBattleScene_;
                if (SpendsBudget(mGameModeType_)) --mDropEquipMaxCount_;
            }
        }
    }
    // The milestone is marked and saved even when no equipment came out of it, so it is spent
    // either way.
    mKilledEnemyDropBits_[bit] = true;
    SaveOtherInfo(mArchiveData_.get(), true, false);
    return equipment;
}

std::shared_ptr<BaseItemData> GameManager::DropRandomItem() {
    GameRunningData& model = *mRunningData_;
    if (engine::Random::Range(0, kDropRateScale) >= model.mDropRate_) return nullptr;
    // The first field of the entries must be a rising running total, as lower_bound needs. With
    // totals 100, 300 and 600 and a maximum of 600, a draw of 100 takes the first entry, 101 the
    // second and 450 the third. A draw above the last total finds nothing.
    const int f = engine::Random::Range(0, std::max(1, model.mMaxDropRate_));
    const auto& list = model.mDropList_;
    // The first entry whose running weight reaches the draw.
    const auto it =
        std::lower_bound(list.begin(), list.end(), f, [](const Entry& e, int value) { return std::get<0>(e) < value; });
    if (it == list.end()) return nullptr;
    const int table = std::get<1>(*it);
    const int row = std::get<2>(*it);
    const int most = std::get<3>(*it);
    if (IsEquipmentTable(table)) {
        // When equipment is drawn but a limit is reached, the kill gets nothing; there is no
        // second draw for another entry.
        if (!mOpenTreasureBoxTag_ || model.mDroppedEquipCountInBattleScene_ >= model.mMaxDropEquipCountInBattleScene_ ||
            !(mGameModeType_ > Mode::eBossMode || mDropEquipMaxCount_ >= 1))
            return nullptr;
        auto equipment = MakeDrop(model, table, row, 1);
        if (!equipment) return nullptr;
        ++model.mDroppedEquipCountInBattleScene_;
        if (SpendsBudget(mGameModeType_)) --mDropEquipMaxCount_;
        return equipment;
    }
    if (table != ItemTable::kItem || model.mDroppedItemCountInBattleScene_ >= model.mMaxDropCountInBVattleScene_)
        return nullptr;
    // The limit counts pieces, not pickups. With most at 4 the draw is 0 to 3 and a 0 becomes 1;
    // if only 2 pieces are left under the limit, a 3 is cut to 2. The test above ensures that at
    // least 1 is left.
    const int count = std::min(model.mMaxDropCountInBVattleScene_ - model.mDroppedItemCountInBattleScene_,
                               std::max(1, engine::Random::Range(0, std::max(1, most))));
    auto item = MakeDrop(model, table, row, count);
    if (item) model.mDroppedItemCountInBattleScene_ += count;
    return item;
}

void GameManager::DropBossExtras(engine::Behaviour* enemy, const engine::Vector3& pos) {
    GameRunningData& model = *mRunningData_;
    const StageData* stage = model.GetCurrentStageData();
    // The weapons are built one by one, each its own item and pickup, all at the same position.
    if (mCurrentStageIndex_ == 1 && mCurrentWave_ == kComposeWaveCounter && !mEquipComposeDropTag_) {
        for (int i = 0; i < kComposeWeapons; ++i)
            PlaceItemPickup(MakeDrop(model, ItemTable::kWeapon, 0, 1), false, pos);
    }
    // Only the stage's last wave qualifies, and only while the stage is not behind the player's
    // achieved one. A clone is handed out so that the stage record keeps its own item.
    if (stage && mCurrentWave_ >= stage->mWaveCount_ && stage->mSortId_ >= model.mAchieveStage_ && stage->mUnlockWeapon)
        PlaceItemPickup(model.CloneBaseItem(*stage->mUnlockWeapon), false, pos);
    if (mGameModeType_ == Mode::eActivityMode && mActivityModeType_ == 1) ActivityExtraDrop(enemy);
}

void GameManager::DoExtraDropLogic(engine::Behaviour* enemy) {
    if (!enemy || !mRunningData_) return;
    if (mGameModeType_ == Mode::eActivityMode || mGameModeType_ == Mode::eFirstPlayMode ||
        mGameModeType_ == Mode::eEndlessMode)
        return;
    GameRunningData& model = *mRunningData_;
    // Drops nothing for a wave or stage the player already has behind him: at wave counter 10 an
    // mAchieveWave_ of 9 or more returns, while 8 goes on.
    if (mCurrentStageIndex_ < 1 || model.mAchieveWave_ >= mCurrentWave_ - 1 ||
        mCurrentStageIndex_ < model.mAchieveStage_)
        return;
    const BattleWaveData* record = CurrentWaveRecord(*this, model.GetCurrentStageData());
    const IWaveController* wave = Wave(*this);
    if (!record || !record->mLinkFirstReward_) return;
    const auto* body = dynamic_cast<const IEnemy*>(enemy);
    const bool boss = body && body->GetDropTraits().isBoss;
    bool first = false;
    // At this one point any enemy can bring the reward, provided the wave has none left, and the
    // pickup is not marked as a first reward.
    if (mCurrentStageIndex_ == 1 && mCurrentWave_ == kFirstRewardCounter) {
        if (wave && wave->GetEnemyCount() > 0) return;
    } else {
        if (!boss || (wave && wave->GetBossCount() > 0)) return;
        first = true;
    }
    PlaceItemPickup(model.CloneBaseItem(*record->mLinkFirstReward_), first, enemy->transform()->position());
}

void GameManager::ActivityExtraDrop(engine::Behaviour* enemy) {
    if (!enemy || !mRunningData_) return;
    GameRunningData& model = *mRunningData_;
    std::vector<Entry> items;
    std::vector<Entry> others;
    // Splits the drop list into plain items and everything else, because the two groups are drawn
    // from separately: several pickups from the first, one from the second.
    for (const Entry& e : model.mDropList_) (std::get<1>(e) == ItemTable::kItem ? items : others).push_back(e);
    const engine::Vector3 pos = enemy->transform()->position();
    if (!items.empty()) {
        for (int i = 0; i < kActivityExtraItems; ++i) {
            // The picks are independent, so one entry can come up more than once. With most at 4
            // the count is 1 plus a draw of 0 to 3, so 1 to 4.
            const Entry& e = Uniform(items);
            const int most = std::get<3>(e);
            const int count = most > 0 ? 1 + engine::Random::Range(0, most) : 1;
            PlaceItemPickup(MakeDrop(model, std::get<1>(e), std::get<2>(e), count), false, pos);
        }
    }
    if (!others.empty()) {
        const Entry& e = Uniform(others);
        PlaceItemPickup(MakeDrop(model, std::get<1>(e), std::get<2>(e), 1), false, pos);
    }
}

void GameManager::DropPvpSkill() {
    const IWaveController* wave = Wave(*this);
    // Called for each kill on a PvP stage, but it lets only a kill with no enemy left through, so
    // the pair comes at the end of the wave.
    if (!wave || wave->GetEnemyCount() > 0 || !mRunningData_) return;
    const auto prefab = engine::Resources::Load<engine::GameObject>(kPvpSkillItemPath);
    PoolManager* pool = PoolManager::GetInstance();
    if (!prefab || !pool) {
        engine::Log::Warning(std::string("DropPvpSkill: \"") + kPvpSkillItemPath + "\" is not a scene object");
        return;
    }
    // Side 1 is an attack pickup from wave counter 3 on; side 0 also needs more than 4 entries in
    // the player's skill list. At counter 3 with 5 entries both are attacks, with 4 entries only
    // side 1, and at counter 2 neither.
    const bool laterWave = mCurrentWave_ > 2;
    const bool leftAttacks = laterWave && ChatManager().mPvpSelfSkillIndexList().size() > 4;
    for (const int side : {0, 1}) {
        engine::GameObject* go = pool->GetPoolObject(prefab, true);
        auto* pickup = go ? go->GetComponent<IPvpSkillItem>() : nullptr;
        if (!pickup) {
            if (go) pool->StoreObject(engine::Ref<engine::GameObject>(go), true);
            // A side that cannot be made is passed over, so the other one can still appear.
            continue;
        }
        const bool attack = side == 1 ? laterWave : leftAttacks;
        // When Init returns false the pickup is not used, and its instance goes back to the pool.
        if (!pickup->Init(side, attack)) pool->StoreObject(engine::Ref<engine::GameObject>(go), true);
    }
}

void GameManager::DropSeasonal(engine::Transform* trans, bool isBoss, bool christmas) {
    (void)isBoss;
    // Both events share this one path; the christmas flag chooses whose dates are read and which
    // item falls. A player without an achieved stage gets nothing.
    if (!trans || !mRunningData_ || mRunningData_->mAchieveStage_ < 1) return;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    if (christmas) {
        if (!mRunningData_->mChristmasData) return;
        start = mRunningData_->mChristmasData->starttime();
        end = mRunningData_->mChristmasData->endtime();
    } else {
        if (!mRunningData_->mSpringFestivalData) return;
        start = mRunningData_->mSpringFestivalData->starttime();
        end = mRunningData_->mSpringFestivalData->endtime();
    }
    const std::uint64_t now = GetTimeStamp(true);
    // The start belongs to the event and the end does not: at exactly the end time nothing falls
    // any more.
    if (now < start || now >= end) return;
    int count = 0;
    // Stage index 0 is tested before the mode. The draw is 0 to 99, so up to 49 means 50 percent
    // and up to 19 means 20: normal mode gives 2 items one time in five and otherwise 1. A mode
    // not listed keeps 0.
    if (mCurrentStageIndex_ == 0) {
        count = engine::Random::Range(0, 100) <= 49 ? 1 : 0;
    } else if (mGameModeType_ == Mode::eNormalMode) {
        count = engine::Random::Range(0, 100) <= 19 ? 2 : 1;
    } else if (mGameModeType_ == Mode::eDefendMode) {
        count = engine::Random::Range(0, 100) <= 49 ? 3 : 2;
    } else if (mGameModeType_ == Mode::eBossMode) {
        count = engine::Random::Range(0, 100) <= 49 ? 2 : 1;
    }
    // These are the overloads with one argument, which place a single item. The ones with isBoss
    // lead back into this method and would recurse without end.
    for (int i = 0; i < count; ++i) christmas ? DropStocking(trans) : DropLantern(trans);
}

void GameManager::DropStocking(engine::Transform* trans, bool isBoss) {
    DropSeasonal(trans, isBoss, true);
}

void GameManager::DropLantern(engine::Transform* trans, bool isBoss) {
    DropSeasonal(trans, isBoss, false);
}

void GameManager::DropStocking(engine::Transform* trans) {
    if (trans && mRunningData_)
        PlaceItemPickup(MakeDrop(*mRunningData_, ItemTable::kItem, kStockingRow, 1), false, trans->position());
}

void GameManager::DropLantern(engine::Transform* trans) {
    if (trans && mRunningData_)
        PlaceItemPickup(MakeDrop(*mRunningData_, ItemTable::kItem, kLanternRow, 1), false, trans->position());
}

void GameManager::DropBox(engine::Behaviour* enemy, bool isBoss) {
    // mDroppedNMGVCount_ is the state of the chests: 0 before the first, 1 after it and 2 after
    // the second, when this returns at once. One call moves it by at most one step.
    if (!enemy || !isBoss || !mRunningData_ || mRunningData_->mDroppedNMGVCount_ > 1) return;
    const IWaveController* wave = Wave(*this);
    if (wave && wave->GetEnemyCount() > 0) return;
    const StageData* stage = mRunningData_->GetCurrentStageData();
    int index = -1;
    // Against this shifted number the first chest needs 19, so wave counter 21, or 29, so counter
    // 31, once mIsDroppedFirstTimeLimitBox_ is set.
    const int wave0 = mCurrentWave_ - 2;
    if (mRunningData_->mDroppedNMGVCount_ == 0) {
        if (wave0 >= (mIsDroppedFirstTimeLimitBox_ ? 29 : 19)) {
            index = 0;
            mRunningData_->mDroppedNMGVCount_ = 1;
        }
    } else if (mTimeLimitBoxTipsTag_ && stage && wave0 >= stage->mWaveCount_ - 1) {
        // The second chest belongs to the end of the stage: with 40 waves the shifted number must
        // reach 39, which is wave counter 41.
        index = 1;
        mRunningData_->mDroppedNMGVCount_ = 2;
    }
    if (index < 0) return;
    // The chest is booked before its flight starts, so a missing skeleton or an interrupted
    // animation costs only the show and not the chest.
    mRunningData_->AddBattleTimeLimitBox(index);
    StartCoroutine(DropBoxFlight(index, enemy->transform()->position()));
}

engine::Routine GameManager::DropBoxFlight(int index, engine::Vector3 from) {
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::SkeletonDataAsset>(kBoxSkeleton);
    // The routine sleeps until the asset is loaded. The start position was taken by value, so it
    // holds even if the enemy is gone by then.
    if (request) co_await request;
    auto* data = request ? request->GetAsset<engine::SkeletonDataAsset>() : nullptr;
    if (!data) co_return;
    engine::GameObject* box = engine::GameObject::Create("TimeLimitBox");
    auto* skeleton = box->AddComponent<engine::SkeletonAnimation>();
    // The asset and the skin have to be set before Initialize, which builds the skeleton from
    // them.
    skeleton->skeletonDataAsset = data;
    skeleton->initialSkinName = index == 1 ? "js" : "pt";
    skeleton->Initialize(true);
    if (engine::AnimationState* state = skeleton->animationState()) state->SetAnimation(0, "box1", true);
    engine::Transform* t = box->transform();
    t->SetPosition(from);
    t->SetLocalScale(engine::Vector3::one() * 0.02f);
    // First leg: the chest rises to a fixed point while it grows from 0.02 to 0.2. The wait below
    // has the same half second, so the second leg starts as this one ends.
    engine::TransformTweens::Move(t, engine::Vector3(0, 2.8f, 0), 0.5f).SetEase(engine::Ease::InSine);
    engine::TransformTweens::Scale(t, 0.2f, 0.5f).SetEase(engine::Ease::InSine);
    co_await engine::WaitForSeconds(0.5);
    // The tween's getter and setter share this value on the heap, because they may still be called
    // after the routine's own frame is gone.
    auto v = std::make_shared<float>(0.0f);
    engine::Ref<engine::GameObject> kept(box);
    engine::Ref<GameManager> self(this);
    engine::Tweens::To([v] { return *v; },
                       [v, kept, self](float value) {
                           *v = value;
                           // Manager, plane and chest are looked up again at each step, as any of
                           // them may be destroyed during the flight.
                           GameManager* gm = self.get();
                           engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
                           if (!kept || !plane) return;
                           engine::Transform* bt = kept->transform();
                           // The InBack easing first swings below 0, which would push the chest
                           // away from the plane, so the position uses a clamped copy.
                           const float f = std::clamp(value, 0.0f, 1.0f);
                           // Covers the share f of the distance still left, measured to where the
                           // plane is now, so the chest follows a moving plane and meets it
                           // exactly at 1.
                           bt->SetPosition(bt->position() + (plane->transform()->position() - bt->position()) * f);
                           // The scale uses the unclamped value: 0 gives 0.2 and 1 gives 0.2 * 0.2
                           // = 0.04, while the swing to -0.1 swells the chest to 0.216 first.
                           bt->SetLocalScale(engine::Vector3::one() * (0.2f * (1 + (0.2f - 1) * value)));
                       },
                       1.0f, 1.0f)
        .SetEase(engine::Ease::InBack)
        .SetLink(box);
    // The tween takes one second, so this wait outlasts it before the chest is removed. The chest
    // may already be gone by then, hence the test.
    co_await engine::WaitForSeconds(2);
    if (kept) engine::Object::Destroy(kept.get());
}

}  // namespace game
