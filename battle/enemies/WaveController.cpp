/*
 * Runs one wave from its stored enemy list to its removal. Start sorts the list into counted
 * enemies and traps and subscribes to the counted ones' deaths; AddDynamicEnemy does the same for
 * later arrivals. Each death goes through DoEnemyReduceLogic, which updates the counts and the
 * living set and decides whether to call OnWaveCleared. That starts the WaitToCheckPlayer
 * coroutine, which ends in DoWaveFinish and the destruction of the wave object.
 * DoForceEndWaveLogic enters the same sequence without waiting for deaths.
 */
#include "battle/enemies/WaveController.h"

#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyExtension.h"
#include "controller/GameManager.h"
#include "framework/data/EnemyInfomation.h"
#include "model/links/IPlayer.h"
#include "model/links/LinkObject.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/HonorRoadEventType.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

namespace game {

namespace {

// The flag reads inverted: isBoss equal to 0 marks a boss. An object that is null or has no
// EnemyInfomation is not one.
bool IsBoss(const engine::GameObject* go) {
    const auto* info = go ? go->GetComponent<EnemyInfomation>() : nullptr;
    return info && info->isBoss == 0;
}

bool IsTrap(const engine::GameObject* go) {
    const auto* info = go ? go->GetComponent<EnemyInfomation>() : nullptr;
    return info && info->mType == WaveController::kTrapType;
}

// The enemies' count of ended ignore-hits times is per wave; a fresh runtime starts it at zero too.
[[maybe_unused]] const bool kResetHooks =
    (engine::Runtime::AddResetHook(&Enemy::ResetEnemyIgnoreAtkFinishedCounter), true);

void BossHpBar(const char* shown) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(shown, RefreshGroups::kUpdateBattleUI_ShowOrHideBossHP);
}

}  // namespace

void WaveController::Awake() {
    transform()->SetPosition(engine::Vector3{0, -0.3f, 0});
    // The first enemy of this wave whose ignore-hits time ends announces it ("NewWaveStart").
    Enemy::ResetEnemyIgnoreAtkFinishedCounter();
}

void WaveController::Start() {
    if (auto* director = GetComponent<engine::PlayableDirector>()) {
        director->Pause();
        // The callback runs after the delay, so it holds a Ref and tests it before resuming.
        engine::Ref<engine::PlayableDirector> held(director);
        engine::Tweens::Sequence()
            .AppendInterval(mActivePlayableDirectorTime_)
            .AppendCallback([held] {
                if (held) held->Resume();
            })
            .SetLink(gameObject());
    }
    // An empty list is taken as a missing one: the template's stored counts stay and nothing is heard.
    if (mEnemiesList_.empty()) return;
    // Empty entries are erased from the back, so an erase shifts only entries already checked and
    // no index is skipped.
    for (auto i = static_cast<int>(mEnemiesList_.size()) - 1; i >= 0; --i) {
        if (!mEnemiesList_[static_cast<std::size_t>(i)])
            mEnemiesList_.erase(mEnemiesList_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Both counts start at the full list, and the loop below takes traps out of mEnemyCount_
    // alone: five entries with two traps give a total of 5 and a count of 3.
    mEnemyCount_ = mTotalEnemyCount_ = static_cast<int>(mEnemiesList_.size());
    for (const auto& entry : mEnemiesList_) {
        engine::GameObject* go = entry->gameObject();
        if (IsBoss(go)) {
            mBossTag_ = mHadBossStage_ = true;
            ++mBossCount_;
        }
        // A trap gets no death subscription and no place in the living set, so its death cannot
        // change the count. It is kept aside for OnWaveCleared to end.
        if (IsTrap(go)) {
            --mEnemyCount_;
            mNeedDestoryObjectWhenWaveClear_.push_back(entry);
            continue;
        }
        mQuickSerchEnemyObjectSaver_.Add(go);
        Subscribe(entry.get());
    }
    if (mEnemyCount_ < 1 && !mNeedDestoryObjectWhenWaveClear_.empty()) {
        // Traps never clear a wave by their own deaths: only a spawned enemy or a forced end will.
        engine::Log::Warning(fmt::format("WaveController: wave '{}' holds only traps and will not clear by itself",
                                         gameObject()->name()));
    }
    EnemyExtension::AdjustEnemyProperty(mEnemiesList_);
    if (mBossTag_) BossHpBar("Show");
}

void WaveController::OnDestroy() {
    StopAllCoroutines();
    deathSubscriptions_.clear();
}

void WaveController::Subscribe(AttackerAndAttackable* enemy) {
    engine::Ref<WaveController> self(this);
    // The handler holds a Ref to the wave and tests it, so a death reported after the wave is gone
    // does nothing.
    deathSubscriptions_.push_back(enemy->OnDead.Subscribe([self](engine::GameObject* go) {
        if (self) self->DoEnemyReduceLogic(go);
    }));
}

void WaveController::CheckAndAddEnemy() {
    mEnemiesList_.clear();
    mBossTag_ = false;
    mEnemyCount_ = mTotalEnemyCount_ = 0;
    engine::Transform* root = transform();
    // Only direct children are looked at, and those without an AttackerAndAttackable are passed
    // over. Traps still count here; Start separates them.
    for (int i = 0; i < root->childCount(); ++i) {
        auto* enemy = root->GetChild(i)->gameObject()->GetComponent<AttackerAndAttackable>();
        if (!enemy) continue;
        mEnemiesList_.emplace_back(enemy);
        ++mTotalEnemyCount_;
    }
    mEnemyCount_ = mTotalEnemyCount_;
}

void WaveController::AddDynamicEnemy(AttackerAndAttackable* enemy) {
    // Add reports whether the object was new to the set, and that result keeps a repeated offer
    // from subscribing or counting twice.
    if (!enemy || !mQuickSerchEnemyObjectSaver_.Add(enemy->gameObject())) return;
    Subscribe(enemy);
    ++mEnemyCount_;
    ++mTotalEnemyCount_;
}

// The count drops and the dead enemy leaves the set before the attack rise, so the rise includes
// this kill and goes only to those left.
void WaveController::DoEnemyReduceLogic(engine::GameObject* go) {
    --mEnemyCount_;
    mQuickSerchEnemyObjectSaver_.Remove(go);
    RaiseAttackOfTheLiving();
    if (mHadBossStage_ && IsBoss(go)) --mBossCount_;
    // A wave that had a boss clears when its last boss falls, even with others alive: one boss and
    // three more enemies clear at the boss's death. Without a boss, three enemies clear only at
    // the third death.
    if (mEnemyCount_ >= 1 && (mBossCount_ >= 1 || !mHadBossStage_)) return;
    OnWaveCleared();
}

// With the plane's honour-road event "attack up as enemies fall", every death raises the attack of those left by
// the kills so far times the event's signed percent, so the rise accumulates.
void WaveController::RaiseAttackOfTheLiving() {
    GameManager* gm = GameManager::GetInstance();
    const IPlayer* player = gm ? gm->mPlayer_.get() : nullptr;
    const HonorRoadEventData* event =
        player ? player->GetHonorRoadEventDataByEventType(static_cast<int>(HonorRoadEventType::eAtkUpByEnemyLess))
               : nullptr;
    if (!event) return;
    // In a wave of four without traps and a signed percent of 10, the first death passes 10 to the
    // three left and the second passes 20 to the two left.
    const int change = (mTotalEnemyCount_ - mEnemyCount_) * event->SignedPercent();
    for (const auto& item : mQuickSerchEnemyObjectSaver_.items())
        if (item)
            if (Enemy* enemy = item->GetComponent<Enemy>()) enemy->ChangeAtkValue(change);
}

void WaveController::OnWaveCleared() {
    for (const auto& trap : mNeedDestoryObjectWhenWaveClear_)
        if (trap) trap->SetDead(true);
    engine::Log::Info("Wave Clear!");
    StartCoroutine(WaitToCheckPlayer());
}

// The boss bar hides after 0.5 seconds and the music call follows a second later, both only for a
// wave tagged with a boss. The finish event is raised before Destroy, so its handlers run while
// the wave object still exists.
engine::Routine WaveController::WaitToCheckPlayer() {
    co_await engine::WaitForSeconds(0.5);
    if (mBossTag_) BossHpBar("Hide");
    co_await engine::WaitForSeconds(1);
    GameManager* gm = GameManager::GetInstance();
    if (mBossTag_ && gm) gm->PlayBGMInBattleScene(false);
    // A battle without a plane has nothing to wait for.
    const engine::WaitUntil planeBack([] {
        // The plane is looked up afresh at each check, so no pointer to it is kept across frames.
        GameManager* g = GameManager::GetInstance();
        engine::GameObject* plane = g ? GameObjectOf(g->mPlayer_.get()) : nullptr;
        return !plane || plane->activeSelf();
    });
    co_await planeBack;
    DoWaveFinish();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
    Destroy(gameObject());
}

engine::Routine WaveController::RemoveRefreshEvent(engine::Ref<engine::GameObject> go) {
    co_await engine::NextFrame();
    // A frame has passed since the call, so the Ref is tested again before use. The wave object is
    // destroyed even when that test fails.
    if (UI_Manager* ui = UI_Manager::GetInstance(); ui && go) ui->UnRegisterRefreshEvent(go.get());
    Destroy(gameObject());
}

void WaveController::DoWaveFinish() {
    // The clear sequence can start more than once, for example when another enemy dies soon after
    // the last boss. The flag lets only the first one raise the event.
    if (mIsWaveFinshLogicCalled_) return;
    mIsWaveFinshLogicCalled_ = true;
    if (OnWaveFinsh) OnWaveFinsh.Invoke();
}

void WaveController::DoForceEndWaveLogic() {
    mEnemyCount_ = 0;
    // The living objects are destroyed directly and the set is then emptied, so nothing picks from
    // it during the clear sequence.
    for (const auto& go : mQuickSerchEnemyObjectSaver_.items())
        if (go) Destroy(go);
    mQuickSerchEnemyObjectSaver_.Clear();
    OnWaveCleared();
}

engine::GameObject* WaveController::GetRandaomEnemyObject() const {
    const int count = mQuickSerchEnemyObjectSaver_.Count();
    // An empty set returns before the draw, since it has no valid index.
    if (count == 0) return nullptr;
    const int n = engine::Random::Range(0, count);
    return mQuickSerchEnemyObjectSaver_.items()[static_cast<std::size_t>(n)].get();
}

template <class Op>
void WaveController::ForEachListedEnemy(int s, Op op) {
    if (s > 1) return;
    // The loop walks a copy, so an operation that changes mEnemiesList_ cannot invalidate it. The
    // cast drops empty entries and those that are not an Enemy. Enemies that joined through
    // AddDynamicEnemy are not in this list and are not reached.
    for (const auto& entry : std::vector(mEnemiesList_))
        if (auto* enemy = dynamic_cast<Enemy*>(entry.get())) op(*enemy, s);
}

void WaveController::ControlAllBulletEmitter(int s) {
    ForEachListedEnemy(s, [](Enemy& e, int v) { e.ControlAllBulletEmitter(v); });
}
void WaveController::ControlAISystem(int s) {
    ForEachListedEnemy(s, [](Enemy& e, int v) { e.ControlAISystem(v); });
}
void WaveController::ControlAllColliders(int s) {
    ForEachListedEnemy(s, [](Enemy& e, int v) { e.ControlAllColliders(v); });
}
void WaveController::ControlIgnoreAttack(int s) {
    ForEachListedEnemy(s, [](Enemy& e, int v) { e.ControlIgnoreAttack(v); });
}

bool WaveController::IsEveryLivingBossDown() const {
    for (const auto& go : mQuickSerchEnemyObjectSaver_.items()) {
        if (!go || !IsBoss(go.get())) continue;
        auto* body = go->GetComponent<AttackerAndAttackable>();
        // Hit points below 1 count as down, so a boss left with 0.5 does not hold this back.
        if (body && body->GetHp() >= 1) return false;
    }
    return true;
}

// Walks the living set, so enemies added during the wave are included and traps are not. It sets
// hit points only and leaves the counts and the set to the death handler.
void WaveController::KillAllEnemies() {
    for (const auto& go : mQuickSerchEnemyObjectSaver_.items()) {
        if (auto* body = go ? go->GetComponent<AttackerAndAttackable>() : nullptr) body->SetHp(0);
    }
}

void WaveController::ScaleFirstEnemyAttack(float factor) {
    if (mEnemiesList_.empty()) return;
    // The factor applies to the current attack, so repeated calls multiply: 2 and then 3 give six
    // times the value. First means first in list order, whatever its kind.
    if (AttackerAndAttackable* first = mEnemiesList_.front().get())
        first->SetAttackValue(first->GetAttackValue() * factor);
}

// Templates and editor events refer to these members by the quoted strings, so the spellings must
// stay as they are. The trap list and the living set are not registered, because Start builds
// them.
void WaveController::Reflect(engine::TypeBuilder<WaveController>& t) {
    t.Field("mActivePlayableDirectorTime_", &WaveController::mActivePlayableDirectorTime_)
        .Field("mEnemyCount_", &WaveController::mEnemyCount_)
        .Field("mTotalEnemyCount_", &WaveController::mTotalEnemyCount_)
        .Field("mBossTag_", &WaveController::mBossTag_)
        .Field("mEnemiesList_", &WaveController::mEnemiesList_)
        .Field("mBossCount_", &WaveController::mBossCount_)
        .Field("mHadBossStage_", &WaveController::mHadBossStage_)
        .Field("mIsWaveFinshLogicCalled_", &WaveController::mIsWaveFinshLogicCalled_)
        .Handler("ControlAllBulletEmitter", &WaveController::ControlAllBulletEmitter)
        .Handler("ControlAISystem", &WaveController::ControlAISystem)
        .Handler("ControlAllColliders", &WaveController::ControlAllColliders)
        .Handler("ControlIgnoreAttack", &WaveController::ControlIgnoreAttack)
        .Handler("DoForceEndWaveLogic", &WaveController::DoForceEndWaveLogic);
}

ENGINE_REGISTER_TYPE(WaveController)

}  // namespace game
