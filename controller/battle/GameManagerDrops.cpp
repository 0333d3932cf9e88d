// The drop service: what a killed or hit enemy leaves behind: the healing orbs and the kill heal, the gold coins of
// a kill and of a hit, the wave experience and its pickups. The item drops are battle/GameManagerItemDrops.cpp.
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/IEnemy.h"
#include "controller/links/IWaveController.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/links/IDropExp.h"
#include "model/links/IDroppedItem.h"
#include "model/links/IPlayer.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace game {

namespace {

// Turns a kill into healing orbs, gold coins, wave experience and item pickups, and a hit into
// extra coins. DoDropLogicBy takes a kill through healing, gold, items and extras in that order,
// reading the enemy's traits and position once. The DoDropGoldLogic routine spreads the coins of a
// drop over time, and both it and the single-coin path of DoDropExtraCoin end in PlaceCoin.
// DropExp holds the experience pickups back until the mode's own test says the wave is finished.
// The caps, the orb count and the bonus flag live in the shared running data.
constexpr int kGoldCoinPrototype = 83;
constexpr int kWorldBossCoinPrototype = 85;
// Enemies of this information type leave no experience.
constexpr int kNoExpInfoType = 6;
constexpr int kBossDefaultCoinCount = 50;
constexpr int kBossRushBossCoinValue = 20;
constexpr float kBossCoinInterval = 0.06f;
// Enemies of this information type always leave a healing orb.
constexpr int kHealInfoType = 5;
// A boss's second orb follows its first after this many seconds.
constexpr float kBossSecondOrbDelay = 0.3f;
// A plain kill may leave an orb only while the plane is at or below this percent of its HP.
constexpr float kOrbHpPercent = 50;
constexpr const char* kHpRecoverObjectPath = "ScenePrefab/HpRecoverObject";
constexpr int kExpPickupPrototype = 87;

bool IsActivityStage(const StageData* stage, GameManager::ActivityType type) {
    return stage && stage->mActivityType_ == type;
}

// The fixed count ± its spread when a count is set (at least 1); a spread of 0 or less draws nothing.
std::optional<int> ControlledCount(const IEnemy::DropTraits& e) {
    // No value means the enemy sets no count and the caller picks its own. With a count of 10 and
    // a spread of 3, Range draws 0 to 5, its upper bound being excluded, and the result is 7 to
    // 12.
    if (e.goldControlDropCount < 1) return std::nullopt;
    const int spread = e.goldControlDropRandomCount;
    if (spread <= 0) return e.goldControlDropCount;
    return e.goldControlDropCount + engine::Random::Range(0, 2 * spread) - spread;
}

// Takes a coin from the pool, registers it with the battle scene and starts it. The caller owns
// the logged flag and passes the same one for each coin of a drop, so the first failure silences
// the later ones.
void PlaceCoin(GameManager& gm, int prototypeIndex, const engine::Vector3& worldPos, int value, float offsetX,
               IDroppedItem::CoinType type, bool& logged) {
    // One line a drop, however many of its coins cannot be made.
    const auto fail = [&](const char* why) {
        if (!logged) engine::Log::Warning(fmt::format("DoDropGoldLogic: prototype {} {}", prototypeIndex, why));
        logged = true;
    };
    engine::GameObject* prototype = gm.GetProtoTypeObject(prototypeIndex);
    if (!prototype) return fail("is missing, no coin");
    PoolManager* pool = PoolManager::GetInstance();
    engine::GameObject* go = pool ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
    if (!go) return fail("gave no pool instance, no coin");
    auto* coin = go->GetComponent<IDroppedItem>();
    if (!coin) {
        // An instance without the coin component goes back to the pool; otherwise it would stay
        // taken with nothing holding it.
        pool->StoreObject(engine::Ref<engine::GameObject>(go), true);
        return fail("carries no coin component, no coin");
    }
    if (GameRunningData* model = gm.GetRunningData()) model->RegisterDropGoldObjectInBattleScene(coin);
    coin->Init(worldPos, value, offsetX, type);
}

// The kill's healing orbs, then its heal on a kill.
void DropHealing(GameManager& gm, const IEnemy::DropTraits& e, const engine::Vector3& pos) {
    GameRunningData& model = *gm.GetRunningData();
    // The type is tested before the boss flag, so a boss of the healing type leaves one orb and
    // not two. On a PvP level a boss of another type falls through to the plain rule.
    if (e.infoType == kHealInfoType) {
        gm.StartCoroutine(gm.DropHpObject(pos, 0));
    } else if (e.isBoss && !gm.IsPvpLevel()) {
        gm.StartCoroutine(gm.DropHpObject(pos, 0));
        gm.StartCoroutine(gm.DropHpObject(pos, kBossSecondOrbDelay));
    } else if (IPlayer* plane = gm.mPlayer_.get(); plane && plane->GetMaxHp() > 0) {
        // The division is done in float so the limit is exact: 501 of 1000 HP is 50.1 percent and
        // leaves no orb, where an integer division would round it down to 50 and let it pass.
        const float percent = static_cast<float>(plane->GetHp()) * 100 / static_cast<float>(plane->GetMaxHp());
        // The draw stands last, so it is made only when the HP and the cap allow an orb. A drop
        // value of 30 beats the draws 0 to 29, a chance of 30 percent.
        if (percent <= kOrbHpPercent &&
            model.mCurDroppedHpRecoveryObjectCount_ < model.mCurMaxDroppedHpRecoveryObjectCount_ &&
            model.mCurDropHpRecoveryObjectVal_ > engine::Random::Range(0, 100))
            gm.StartCoroutine(gm.DropHpObject(pos, 0));
    }
    if (gm.mKillEnemyRecoveryHpVal_ > 0) {
        if (IPlayer* plane = gm.mPlayer_.get()) {
            // The recovery value is a percent of the base max HP and the rise value a fraction on
            // top: 2 percent of 5000 with a rise of 0.5 is 100 * 1.5 = 150. The cast below cuts
            // off what is left after the point.
            const float hp = gm.mKillEnemyRecoveryHpVal_ * static_cast<float>(model.GetPlayerBaseMaxHp()) / 100 *
                             (1 + model.GetPlayerBaseDropRecoveryRiseValue());
            plane->RecoveryHp(static_cast<int>(hp), false);
        }
    }
}

// The kill's gold, and for a plain enemy the wave experience.
void DropKillGold(GameManager& gm, const IEnemy::DropTraits& e, engine::Behaviour* enemy, const engine::Vector3& pos,
                  const StageData* stage) {
    GameRunningData& model = *gm.GetRunningData();
    const auto mode = gm.GetGameModeType();
    // A boss never starts the wave experience from here, not even when it leaves no gold, because
    // this flag already excludes it.
    const bool waveExp = !e.isBoss && e.infoType != kNoExpInfoType && !e.dontDropExp;
    const bool gold = e.goldDropPossible && mode != GameManager::GameModeType::eHonorRoadMode &&
                      !IsActivityStage(stage, GameManager::ActivityType::ePvp);
    if (!gold) {
        if (waveExp) gm.BattleHooks().DropExp(enemy, false);
        return;
    }
    const int stageGold = model.mStageGoldValue_;
    // In activity mode the stage gold grows by one percent step for each achieved stage: 200 gold
    // at mAchieveStage_ 24 gives 200 * 25 * 0.01 = 50. A product below 100 is cut to 0, and
    // NextValue then lifts each jittered coin to 1.
    int value = mode == GameManager::GameModeType::eActivityMode
                    ? static_cast<int>(stageGold * (model.mAchieveStage_ + 1) * 0.01)
                    : stageGold;
    int minCount = -1;
    int maxCount = -1;
    // A stage with its own gold per enemy replaces the value worked out above, and only then does
    // its count range apply. A boss takes the value but not the range.
    if (stage && stage->mDropGoldEachEnemy_ > 0) {
        value = stage->mDropGoldEachEnemy_;
        minCount = stage->mDropGoldMinCount_;
        maxCount = stage->mDropGoldMaxCount_;
    }
    if (e.isBoss) {
        // Without a count of its own a boss leaves 50 coins, spread over 49 waits of 0.06 seconds,
        // so about 2.9 seconds. In a boss rush the fixed coin value below wins even over the
        // stage's own gold per enemy.
        const int count = ControlledCount(e).value_or(kBossDefaultCoinCount);
        if (mode == GameManager::GameModeType::eActivityMode &&
            IsActivityStage(stage, GameManager::ActivityType::eBossRush))
            value = kBossRushBossCoinValue;
        gm.StartCoroutine(gm.DoDropGoldLogic(value, pos, count, kBossCoinInterval, 1));
        return;
    }
    int count = 0;
    // The enemy's own count comes first, then the stage's range when both ends are at least 1,
    // then a draw of 2 to 4, since Range leaves out the 5.
    if (const auto controlled = ControlledCount(e)) {
        count = *controlled;
    } else if (minCount >= 1 && maxCount >= 1) {
        count = engine::Random::Range(minCount, maxCount);
    } else {
        count = engine::Random::Range(2, 5);
    }
    // A wait of 0 makes the routine place one coin a frame instead of all at once.
    gm.StartCoroutine(gm.DoDropGoldLogic(value, pos, count, 0, 0));
    if (waveExp) gm.BattleHooks().DropExp(enemy, false);
}

}  // namespace

// The position is taken by value because the routine can outlive the call that started it, and a
// reference could dangle after the delay.
engine::Routine GameManager::DropHpObject(engine::Vector3 pos, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    // DropHealing holds this count against the cap. The orbs of bosses and healing enemies raise
    // it too and so use up room for those of plain kills. A delayed orb is counted only after its
    // wait.
    if (mRunningData_) ++mRunningData_->mCurDroppedHpRecoveryObjectCount_;
    const auto prefab = engine::Resources::Load<engine::GameObject>(kHpRecoverObjectPath);
    if (!prefab) {
        engine::Log::Warning(
            fmt::format("DropHpObject: \"{}\" is not a scene object, no healing orb", kHpRecoverObjectPath));
        co_return;
    }
    if (engine::GameObject* orb = engine::Object::Instantiate(prefab)) orb->transform()->SetPosition(pos);
}

// Healing, gold and the wave experience, the kill milestone or the random drop, the first-clear and boss extras,
// and on a PvP stage the skill pair.
void GameManager::DoDropLogicBy(engine::Behaviour* enemy) {
    // The helpers below dereference the running data unchecked, so this test has to stay ahead of
    // them.
    if (!enemy || !mRunningData_) return;
    const auto* body = dynamic_cast<const IEnemy*>(enemy);
    // A behaviour that is no IEnemy still goes through the whole sequence, with default traits.
    const IEnemy::DropTraits e = body ? body->GetDropTraits() : IEnemy::DropTraits{};
    const engine::Vector3 pos = enemy->transform()->position();
    const StageData* stage = mRunningData_->GetCurrentStageData();
    DropHealing(*this, e, pos);
    DropKillGold(*this, e, enemy, pos, stage);
    // DropKillMilestone also counts the kill, so it has to run for each one and cannot be moved
    // behind the random draw. A kill that gets no milestone equipment still has its random draw.
    std::shared_ptr<BaseItemData> item = DropKillMilestone();
    if (!item) item = DropRandomItem();
    if (item) PlaceItemPickup(item, false, pos);
    if (!e.isBoss) {
        DoExtraDropLogic(enemy);
    } else if (mGameModeType_ != GameModeType::eEndlessMode) {
        DropBossExtras(enemy, pos);
    }
    if (IsActivityStage(mRunningData_->GetCurrentStageData(), ActivityType::ePvp)) DropPvpSkill();
}

namespace {

// The coins of a drop: their template, kind and whether each has the drop's value or a jittered one.
struct CoinDrop {
    int prototypeIndex;
    IDroppedItem::CoinType type;
    bool fixedValue;

    // Without running data or a stage both activity tests fail and the drop is jittered normal
    // gold. A boss rush fixes the value but keeps the normal coin; a world boss changes template
    // and kind as well.
    static CoinDrop Of(const GameRunningData* model) {
        const StageData* stage = model ? model->GetCurrentStageData() : nullptr;
        const bool worldBoss = IsActivityStage(stage, ActivityType::eWorldBoss);
        return {worldBoss ? kWorldBossCoinPrototype : kGoldCoinPrototype,
                worldBoss ? IDroppedItem::CoinType::eWorldBossCoin : IDroppedItem::CoinType::eNormalGold,
                worldBoss || IsActivityStage(stage, ActivityType::eBossRush)};
    }

    int NextValue(int value, int goldV) const {
        // The jitter is a walk: each coin differs from the one before by -1, 0 or +1, held between
        // 1 and goldV + 1. With goldV 5 the first coin is 4 to 6; after a 6 the next is 5 or 6, as
        // 7 is capped.
        return fixedValue ? goldV : std::min(std::max(1, value + engine::Random::Range(0, 3) - 1), goldV + 1);
    }
};

}  // namespace

engine::Routine GameManager::DoDropGoldLogic(int goldV, engine::Vector3 worldPos, int dropCount, float waitTime,
                                             float offsetX) {
    // The coin kind is settled once, so a stage that changes during the waits cannot mix two kinds
    // in one drop. A count of 0 or less places nothing.
    const CoinDrop drop = CoinDrop::Of(mRunningData_.get());
    int value = goldV;
    bool logged = false;
    for (int i = 0; i < dropCount; ++i) {
        value = drop.NextValue(value, goldV);
        PlaceCoin(*this, drop.prototypeIndex, worldPos, value, offsetX, drop.type, logged);
        // Leaving here skips the wait after the last coin, which would only keep the routine alive
        // for nothing.
        if (i + 1 == dropCount) break;
        if (waitTime > 0)
            co_await engine::WaitForSeconds(waitTime);
        else
            co_await engine::NextFrame();
    }
}

void GameManager::DoDropExtraCoin(const engine::Vector3& worldPos, int dropCount) {
    if (!mRunningData_ || dropCount < 1) return;
    const int stageGold = mRunningData_->mStageGoldValue_;
    // This scales by mRankLevel_, where the gold of a kill scales by mAchieveStage_: 300 gold at
    // rank level 9 gives 300 * 10 * 0.01 = 30.
    const int value = mGameModeType_ == GameModeType::eActivityMode
                          ? static_cast<int>(stageGold * (mRunningData_->mRankLevel_ + 1) * 0.01)
                          : stageGold;
    // A hit's single coin is placed at once, as the routine would place it before its first wait: a hit runs
    // thousands of times a second and a routine is a heap frame.
    if (dropCount == 1 && gameObject()->activeInHierarchy() && !IsBeingDestroyed()) {
        // Mirrors the first pass of DoDropGoldLogic, which also starts with the previous value
        // equal to goldV. A change to one has to be made in the other.
        const CoinDrop drop = CoinDrop::Of(mRunningData_.get());
        bool logged = false;
        PlaceCoin(*this, drop.prototypeIndex, worldPos, drop.NextValue(value, value), 0, drop.type, logged);
        return;
    }
    StartCoroutine(DoDropGoldLogic(value, worldPos, dropCount, 0, 0));
}

// Called for one enemy, but it drops the experience of the whole wave. A call that comes while the
// mode's test still fails returns without a drop, and a later enemy's call gets through.
void GameManager::DropExp(engine::Behaviour* enemy, bool isBoss) {
    GameRunningData* model = mRunningData_.get();
    if (!enemy || !model || model->mStageExpValue_ == 0) return;
    const auto* wave = dynamic_cast<const IWaveController*>(mCurrentWaveController_.get());
    const StageData* stage = model->GetCurrentStageData();
    if (mGameModeType_ == GameModeType::eDefendMode) {
        // A missing wave controller does not hold defend mode back, whereas the modes of the last
        // branch stop without one.
        if (wave && wave->GetEnemyCount() > 0) return;
        if (!stage) {
            engine::Log::Error(fmt::format("未发现第{0}关卡数据", mCurrentStageIndex_));
            return;
        }
        // The second step counts from 0: with 3 steps, calls at 0 and 1 return and 2 goes on. An
        // index outside the wave list counts as 0 steps and holds nothing back.
        const int index = GetCurrentWaveIndex();
        const int steps = index >= 0 && index < static_cast<int>(stage->mBattleWaveDataList_.size())
                              ? stage->mBattleWaveDataList_[static_cast<std::size_t>(index)].mSecondStepWaveCount_
                              : 0;
        if (mCurrentWaveSecondStep_ + 1 < steps) return;
    } else if (mGameModeType_ == GameModeType::eBossMode) {
        const auto* body = dynamic_cast<const IEnemy*>(enemy);
        if (!body || !body->GetDropTraits().isBoss) return;
        // The boss is taken off the register before the count is read; otherwise it would count
        // itself and the wave would not end with the last boss. Only then are the remaining
        // enemies killed.
        UnregisterBoss(enemy);
        CheckRegisterBoss();
        if (GetRegisterBossCount() > 0) return;
        if (auto* w = dynamic_cast<IWaveController*>(mCurrentWaveController_.get())) w->KillAllEnemies();
    } else if (!wave || wave->GetEnemyCount() > 0) {
        return;
    }
    const bool quiet = mGameModeType_ == GameModeType::eEndlessMode ||
                       (mGameModeType_ == GameModeType::eFirstPlayMode && isBoss) ||
                       IsActivityStage(stage, ActivityType::eBossRush) || IsActivityStage(stage, ActivityType::ePvp);
    if (!quiet)
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->InvokeRefreshEvent("Show", RefreshGroups::kUpdateBattleUI_ExpStatusChanged);
    if (mGameModeType_ == GameModeType::eDefendMode)
        if (IPlayer* player = mPlayer_.get()) player->InitDefenceInvincibleSheild();
    mDoDefendObjectControllerLogic_ = false;
    const int count = model->mStageExpValue_;
    // One pickup for each point of stage experience. Only the last of two or more is flagged for
    // the bonus: 3 points give false, false, true, and a single pickup is never flagged.
    for (int i = 0; i < count; ++i) DropExp(enemy->transform(), count >= 2 && i + 1 == count);
    if (mFirstPlayTag_ && mCurrentWave_ == 2)
        if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(false);
    if (IsNormalModeType()) {
        // These overloads with isBoss go through DropSeasonal, which checks the event's dates and
        // chooses how many items fall.
        DropStocking(enemy->transform(), isBoss);
        DropLantern(enemy->transform(), isBoss);
    }
}

void GameManager::DropExp(engine::Transform* transform, bool isChangeColor) {
    if (!transform || !mRunningData_) return;
    PoolManager* pool = PoolManager::GetInstance();
    engine::GameObject* prototype = GetProtoTypeObject(kExpPickupPrototype);
    engine::GameObject* go =
        pool && prototype ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
    // Without the template (the experience pickups are not packaged yet) the registry has said so already.
    if (!prototype) return;
    auto* orb = go ? go->GetComponent<IDropExp>() : nullptr;
    if (!orb) {
        engine::Log::Warning(fmt::format("DropExp: prototype {} gives no experience pickup", kExpPickupPrototype));
        if (go) pool->StoreObject(engine::Ref<engine::GameObject>(go), true);
        return;
    }
    // The pickup that takes the bonus clears the flag, so one setting of it pays out once. The
    // flag stays set when no flagged pickup can be made.
    const bool bonus = isChangeColor && mRunningData_->mIsHasPropExpAddition_;
    if (bonus) mRunningData_->mIsHasPropExpAddition_ = false;
    mRunningData_->RegisterDropExpObjectInBattleScene(orb);
    // Moved while switched off, so its activation happens at the enemy's position and not where
    // the pooled object was last used.
    go->SetActive(false);
    go->transform()->SetPosition(transform->position());
    go->SetActive(true);
    orb->Init(transform->position(), bonus);
}

}  // namespace game
