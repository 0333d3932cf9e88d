// The enemy from its first frame to its death: activation, the per-frame and after-frame steps, hits, hit
// points and the small bar, elemental effects and freezing, the timeline switches, removal without death.
#include "battle/enemies/BumpToObject.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyAnimatorController.h"
#include "battle/enemies/EnemyHpBar.h"
#include "battle/enemies/EnemySupport.h"
#include "battle/enemies/MoveChangeDir.h"
#include "battle/player/ModelMaterialNode.h"
#include "bullets/AttackTrigger.h"
#include "bullets/BEG_BE_FaceToTarget.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/effects/ParticleSystemExtend.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/FSMOwner.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

bool IsIce(int t) {
    return t == static_cast<int>(BufType::eIce) || t == static_cast<int>(BufType::eIceFromEquip);
}
bool IsElectric(int t) {
    return t == static_cast<int>(BufType::eElectric) || t == static_cast<int>(BufType::eElectricFromEquip);
}
// The other type of the same element: ice 2 and 8, electric 3 and 9.
int OtherOfPair(int t) {
    // The callers test IsIce or IsElectric before they use the result, so the -1 for other types
    // is not looked up.
    switch (t) {
        case 2:
            return 8;
        case 8:
            return 2;
        case 3:
            return 9;
        case 9:
            return 3;
        default:
            return -1;
    }
}

// The one action every enemy's ignore timer runs when it ends: the first of a wave announces the wave.
void OnEnemyIgnoreAttackFinished() {
    // The counter is shared by all enemies. The first timer to end makes it 1 and sends the event;
    // the second makes it 2 and sends nothing, so another announcement needs the counter set back
    // to 0.
    ++Enemy::EnemyIgnoreAtkFinishedCounter;
    if (Enemy::EnemyIgnoreAtkFinishedCounter == 1) EnemySupport::Refresh(RefreshGroups::kPlayerEvent, "NewWaveStart");
}

// A switch value: 1 on, 0 off, anything else no change.
enum class Switch { kOn, kOff, kNone };
Switch SwitchOf(int s) {
    return s == 1 ? Switch::kOn : s == 0 ? Switch::kOff : Switch::kNone;
}

}  // namespace

// ---- start ----

void Enemy::Start() {
    mAICom_ = FindAIMachine();
    mColliders_.clear();
    // Inactive children are included. SetCollidersEnable works on this list alone, so a collider
    // added after Start is not switched by it.
    for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true)) mColliders_.push_back(c);
    mAniCom_ = EnemySupport::LastAnimatorWithController(*gameObject());
    mFSMCom_ = GetComponent<engine::FSMOwner>();
    mBTCom_ = GetComponent<engine::BehaviourTreeOwner>();
    mBumpCom_ = GetComponent<BumpToObject>();
    IgnoreAttackFinished = OnEnemyIgnoreAttackFinished;
    // Triggers on child objects report to this enemy through these back pointers, so they are set
    // before any activation path below runs.
    for (AttackTrigger* t : GetComponentsInChildren<AttackTrigger>(true)) t->mTarget_ = this;
    for (BeAttackTrigger* t : GetComponentsInChildren<BeAttackTrigger>(true)) t->mTaget_ = this;

    switch (mEnemyActiveType_) {
        case EnemyActiveType::eActiveZone: {
            Hide();
            // The probe stands in for the enemy while it is hidden. It hangs under the enemy's
            // parent, because a child would be deactivated together with the enemy, and its
            // trigger names this enemy as the target.
            engine::GameObject* probe = engine::GameObject::Create("ActiveZoneCheck", transform()->parent());
            probe->transform()->SetPosition(transform()->position());
            probe->SetLayer(BattleLayer::eActiveZoneProbe);
            probe->AddComponent<BeAttackTrigger>()->mTaget_ = this;
            probe->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto* circle = probe->AddComponent<engine::CircleCollider2D>();
            circle->SetRadius(0.3f);
            circle->SetIsTrigger(true);
            mActiveZoneCheckObject_ = probe;
            break;
        }
        case EnemyActiveType::eDirect:
            // Off and on again, so the enable callbacks run once more.
            gameObject()->SetActive(false);
            gameObject()->SetActive(true);
            break;
        case EnemyActiveType::eNormal:
        case EnemyActiveType::eAfterParticleByTimeLine: {
            Hide();
            const EnemyInfomation* info = mInfo_.get();
            const float delay = info ? info->activedTimer : 0;
            if (delay > 0) {
                // The callback holds a Ref and resolves it when the delay ends, since the enemy
                // may be destroyed in between. OnDestroy also kills the sequence.
                engine::Ref<Enemy> self(this);
                mActivateDelay_ = engine::Tweens::Sequence().AppendInterval(delay).AppendCallback([self] {
                    if (Enemy* e = self.get()) e->ActiveEnemyByParticlePlay();
                });
            } else {
                // With no information record or no positive delay, the arrival effect starts at
                // once.
                ActiveEnemyByParticlePlay();
            }
            if (mIsBoss()) SetIgnoreAttackTime(1, false);
            break;
        }
    }
    if (GameManager* gm = LiveGameManager()) SetSpeedFactor(gm->mEnemyBulletSpeedDownFactor_);
    // The group reads the factor back from the enemy, so this has to follow the SetSpeedFactor
    // call above.
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetSpeedFactor(GetSpeedFactor());
    AddSpecialParticle();
    if (const auto seconds =
            EnemySupport::UsingInteractionSkill(EnemySupport::InteractionSkillType::eRiseEnemyInvincibleTime))
        SetIgnoreAttackTime(*seconds, false);
}

// Besides stopping the tree, this sets its enable and disable actions to do nothing. Activating
// the object later therefore does not start the tree by itself; Reveal or another caller starts it
// explicitly, which lets a timeline show an enemy whose tree is still at rest.
void Enemy::Hide() {
    gameObject()->SetActive(false);
    if (engine::BehaviourTreeOwner* bt = dynamic_cast<engine::BehaviourTreeOwner*>(mBTCom_.get())) {
        bt->StopBehaviour();
        bt->enableAction = engine::GraphOwner::EnableAction::DoNothing;
        bt->disableAction = engine::GraphOwner::DisableAction::DoNothing;
    }
}

void Enemy::Reveal() {
    gameObject()->SetActive(true);
    StartBehaviourTree(true);
}

void Enemy::StartBehaviourTree(bool start) {
    auto* bt = dynamic_cast<engine::GraphOwner*>(mBTCom_.get());
    if (!bt) return;
    if (start)
        bt->StartBehaviour();
    else
        bt->StopBehaviour();
}

// Only enemies that carry at least one experience drop get the glow, and only if the model has the
// anchor node. The glow is borrowed from the pool, and OnDestroy gives it back.
void Enemy::AddSpecialParticle() {
    if (mDropExpCount_ < 1) return;
    engine::Transform* anchor = EnemySupport::FindDescendant(transform(), "FX_Enemy_Glow_Pos");
    if (!anchor) return;
    engine::GameObject* glow = EnemySupport::PooledResource("Effect/Particle/Prefabs/Enemy/FX_Enemy_Glow");
    if (!glow) return;
    glow->transform()->SetParent(anchor, false);
    glow->transform()->SetLocalPosition({});
    mSpecialParticle_ = glow;
}

// ---- activation ----

void Enemy::ActiveEnemyByParticlePlay() {
    // The enemy is still hidden here. The effect plays at its position, and the effect's
    // "CreateEnemy" trigger is what makes the enemy active, so nothing appears before that moment.
    engine::GameObject* fx = EnemySupport::PooledPrototype("FX_Convey");
    if (!fx) return;
    fx->transform()->SetPosition(transform()->position());
    const bool byTimeline = mEnemyActiveType_ == EnemyActiveType::eAfterParticleByTimeLine;
    // A timeline enemy is set to inert before it is shown: emitters paused, colliders off, attacks
    // ignored, AI off. The Control methods, called with 1 or 0, change these states afterwards.
    if (byTimeline) {
        ControlAllBulletEmitter(0);
        ControlAllColliders(0);
        SetIgnoreAttackLogic(true, false);
        ControlAISystem(0);
    }
    ParticleSystemExtend* pse = fx->GetComponent<ParticleSystemExtend>();
    if (!pse) pse = fx->GetComponentInChildren<ParticleSystemExtend>(true);
    if (!pse) return;
    engine::Ref<Enemy> self(this);
    // The effect object comes from a pool, so an action added for an earlier enemy could still be
    // attached. Removing it first leaves one action per use.
    pse->RemoveTriggerAction("CreateEnemy");
    pse->AddTriggerAction("CreateEnemy", [self, byTimeline] {
        Enemy* e = self.get();
        if (!e) return;
        e->gameObject()->SetActive(true);
        // A timeline enemy only becomes visible; its tree, AI and emitters wait for the switches.
        // The other types start the tree now and hold the emitters until DelayActiveAIMachine
        // releases them.
        if (byTimeline) return;
        e->StartBehaviourTree(true);
        e->StartCoroutine(e->DelayActiveAIMachine());
        e->FirstPauseAllBulletEmittersAndGroup(true);
    });
}

// Staggers the start: the AI comes on after 0.2 seconds and the emitters one frame later. The
// timeline flag is read afresh after each wait, so a ControlAllBulletEmitter(0) that arrives
// meanwhile keeps the emitters paused.
engine::Routine Enemy::DelayActiveAIMachine() {
    co_await engine::WaitForSeconds(0.2);
    if (!mTimeLineControlEmitter_)
        if (AIMachine* ai = mAICom_.get()) ai->SetEnabled(true);
    co_await engine::NextFrame();
    if (!mTimeLineControlEmitter_) FirstPauseAllBulletEmittersAndGroup(false);
}

// Ends the wait of an enemy hidden for the active zone. Without a director it appears at once;
// with one, a positive activation delay hands the same steps to DelayActiveEnemyByActiveZone, and
// otherwise the director starts playing right after the reveal.
void Enemy::ActiveEnemyByActiveZone(engine::Behaviour* controlObj) {
    const EnemyInfomation* info = mInfo_.get();
    if (engine::PlayableDirector* director = mPlayableDirector_.get()) {
        if (info && info->activedTimer > 0) {
            // The zone's object runs the wait because this enemy is inactive at this point. The
            // early return leaves the probe and the parent change to that routine.
            if (controlObj) controlObj->StartCoroutine(DelayActiveEnemyByActiveZone(info->activedTimer, this));
            return;
        }
        Reveal();
        InitWhenBossInScrollMap();
        StartCoroutine(DelayActiveAIMachine());
        FirstPauseAllBulletEmittersAndGroup(true);
        director->Play();
    } else {
        InitWhenBossInScrollMap();
        Reveal();
        StartCoroutine(DelayActiveAIMachine());
        FirstPauseAllBulletEmittersAndGroup(true);
    }
    // The probe has done its work once the enemy is active; left in place, it could report the
    // zone again.
    if (mActiveZoneCheckObject_) engine::Object::Destroy(mActiveZoneCheckObject_);
    mActiveZoneCheckObject_ = nullptr;
    // The enemy moves under the new node with its world position kept, so it does not jump on
    // screen.
    if (engine::Transform* node = mEnemyActiveAddNode_.get()) transform()->SetParent(node, true);
}

engine::Routine Enemy::DelayActiveEnemyByActiveZone(float time, engine::Ref<Enemy> self) {
    co_await engine::WaitForSeconds(time);
    // Run by the zone: the enemy may be gone by now.
    Enemy* e = self.get();
    if (!e) co_return;
    e->Reveal();
    e->StartCoroutine(e->DelayActiveAIMachine());
    e->InitWhenBossInScrollMap();
    e->FirstPauseAllBulletEmittersAndGroup(true);
    if (engine::PlayableDirector* director = e->mPlayableDirector_.get()) director->Play();
    if (e->mActiveZoneCheckObject_) engine::Object::Destroy(e->mActiveZoneCheckObject_);
    e->mActiveZoneCheckObject_ = nullptr;
    if (engine::Transform* node = e->mEnemyActiveAddNode_.get()) e->transform()->SetParent(node, true);
}

// Shows the boss HP display for a boss on a scrolling stage. Both zone activation paths call it,
// so the display comes with the boss and not with the start of the stage.
void Enemy::InitWhenBossInScrollMap() {
    if (!mIsBoss()) return;
    GameManager* gm = LiveGameManager();
    const StageData* s = gm && gm->GetRunningData() ? gm->GetRunningData()->GetCurrentStageData() : nullptr;
    if (s && s->mStageType_ == GameManager::StageType::eScrollMap)
        EnemySupport::Refresh(RefreshGroups::kUpdateBattleUI_ShowOrHideBossHP, "Show");
}

// Sets the first-start pause on the group and on each of its emitters. It is a separate flag from
// the emit pause used by the electric effect, so lifting one leaves the other as it was.
void Enemy::FirstPauseAllBulletEmittersAndGroup(bool enable) {
    BulletEmitterGroup* group = mEmitterGroup_.get();
    if (!group) return;
    group->mPauseByFirstStart_ = enable;
    for (const auto& e : group->mBulletEmitterObjects_)
        if (BulletEmitter* emitter = e.get()) emitter->mPauseByFirstStart_ = enable;
}

void Enemy::ShowBossWarning(int s) {
    if (s != 1 || !UI_Manager::IsInstantiated()) return;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_BossWarning, "PopUp",
                                                         UI_Manager::UIAddType::eSuperposition);
}

// ---- switches ----

void Enemy::ControlBehaviourTree(int s) {
    const Switch sw = SwitchOf(s);
    if (sw != Switch::kNone) StartBehaviourTree(sw == Switch::kOn);
}

// Off pauses the emitters and also marks them as held by the timeline, which DelayActiveAIMachine
// respects; on clears both. Values other than 0 and 1, or an enemy with no emitter group, leave
// both flags alone.
void Enemy::ControlAllBulletEmitter(int s) {
    const Switch sw = SwitchOf(s);
    if (sw == Switch::kNone || !mEmitterGroup_) return;
    FirstPauseAllBulletEmittersAndGroup(sw == Switch::kOff);
    mTimeLineControlEmitter_ = sw == Switch::kOff;
}

void Enemy::ControlAISystem(int s) {
    const Switch sw = SwitchOf(s);
    if (sw == Switch::kNone) return;
    if (AIMachine* ai = mAICom_.get()) ai->SetEnabled(sw == Switch::kOn);
}

void Enemy::ControlAllColliders(int s) {
    const Switch sw = SwitchOf(s);
    if (sw != Switch::kNone) SetCollidersEnable(sw == Switch::kOn);
}

// Here 1 means that attacks are ignored, so its effect is opposite to passing 1 to
// ControlAllColliders.
void Enemy::ControlIgnoreAttack(int s) {
    const Switch sw = SwitchOf(s);
    if (sw != Switch::kNone) SetIgnoreAttackLogic(sw == Switch::kOn, false);
}

// Unlike the other switches, there is no "no change" value: 2 stops the live time here, while
// ControlAISystem(2) does nothing.
void Enemy::ControlUpdateLiveTime(int s) {
    mUpdateLiveTime_ = s == 1;
}

void Enemy::SetCollidersEnable(bool enable) {
    for (const auto& c : mColliders_)
        if (engine::Collider2D* collider = c.get()) collider->SetEnabled(enable);
}

// ---- freezing ----

void Enemy::SetmIsFreezeMoveAction(bool f) {
    mIsFreezeMoveAction_ = f;
    if (engine::PlayableDirector* director = mPlayableDirector_.get()) {
        if (f)
            director->Pause();
        else
            director->Resume();
    }
    for (BEG_BE_FaceToTarget* face : GetComponentsInChildren<BEG_BE_FaceToTarget>(true)) face->SetEnabled(!f);
    if (MoveChangeDir* turn = GetComponent<MoveChangeDir>()) turn->SetEnabled(!f);
    SetPauseAdditionScript(f);
    if (f)
        engine::Tweens::Pause(gameObject());
    else
        engine::Tweens::Play(gameObject());
    SetPauseAnimation(f);
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetmIsFreezeMove(f);
}

// Electric effects stop only the shooting; movement and animation go on.
void Enemy::SetmIsFreezeEmitAction(bool f) {
    mIsFreezeEmitAction_ = f;
    if (BulletEmitterGroup* group = mEmitterGroup_.get()) group->SetmIsPauseEmit(f);
}

void Enemy::SetPauseAdditionScript(bool isPause) {
    if (AIMachine* ai = mAICom_.get()) ai->SetEnabled(!isPause);
    for (const engine::Ref<engine::Behaviour>* b : {&mBumpCom_, &mFSMCom_, &mBTCom_})
        if (engine::Behaviour* behaviour = b->get()) behaviour->SetEnabled(!isPause);
}

// Speed 0 holds the current pose. Resuming sets the speed to 1, not to a remembered value.
void Enemy::SetPauseAnimation(bool isPause) {
    if (engine::Animator* animator = mAniCom_.get()) animator->speed = isPause ? 0.0f : 1.0f;
}

// ---- effects ----

void Enemy::AddBufEffectorByType(std::int32_t type, const BufEffector& be) {
    if (mIsBoss()) {
        if (!mBossBufCountDownTimeDict_) mBossBufCountDownTimeDict_ = std::make_unique<std::map<int, float>>();
        const float now = static_cast<float>(engine::Time::time());
        auto it = mBossBufCountDownTimeDict_->find(type);
        // A refused effect leaves the stored end time alone, so repeated attempts do not lengthen
        // the cooldown. An effect held 3 seconds and applied at second 10 blocks its type until
        // second 13 plus the fixed interval, that moment included.
        if (it != mBossBufCountDownTimeDict_->end() && now <= it->second) return;
        (*mBossBufCountDownTimeDict_)[type] = now + BOSS_BUFF_TRIGGER_INTERVAL_TIME + be.mEffectHoldTime_;
    }
    BattleObject::AddBufEffectorByType(type, be);
    const int other = OtherOfPair(type);
    // If the paired type is already present, the enemy is already frozen and the calls need not be
    // repeated.
    if (IsIce(type) && !HasBufEffectorByType(other)) SetmIsFreezeMoveAction(true);
    if (IsElectric(type) && !HasBufEffectorByType(other)) SetmIsFreezeEmitAction(true);
}

void Enemy::RemoveBufEffectorByType(std::int32_t type) {
    BattleObject::RemoveBufEffectorByType(type);
    const int other = OtherOfPair(type);
    // Thaws only when the last effect of the element goes. With 2 and 8 both active, removing 2
    // keeps the enemy frozen and removing 8 then frees it.
    if (IsIce(type) && !HasBufEffectorByType(other)) SetmIsFreezeMoveAction(false);
    if (IsElectric(type) && !HasBufEffectorByType(other)) SetmIsFreezeEmitAction(false);
}

// ---- hits and hit points ----

void Enemy::DoBeAttackLogic(AttackerAndAttackable* data) {
    // Both timers restart with each hit, so Update plays the shake and flash from the beginning
    // even if an earlier one is still running.
    mModelShaderTimer_ = 0;
    mBeHitTimer_ = 1;
    // Limits hit sounds to one per half second for this enemy; Update counts the timer down. Hits
    // in between still flash and reach the base logic.
    if (mBeHitPlaySoundTImer_ <= 0) {
        mBeHitPlaySoundTImer_ = 0.5f;
        if (mBeAtkSoundList_ && !mBeAtkSoundList_->empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(mBeAtkSoundList_->size()));
            if (SoundManager::IsInstantiated())
                if (SoundManager* sound = SoundManager::GetInstance())
                    sound->PlaySound((*mBeAtkSoundList_)[pick], true);
        }
    }
    BattleObject::DoBeAttackLogic(data);
}

// Applies a signed change, negative for damage, and then brings the matching display up to date:
// the shared boss bar for a boss, the small bar for others.
void Enemy::ChangeHp(int v, HpChangeTag) {
    GameManager* gm = LiveGameManager();
    if (v > 0 && gm) gm->ShowHpRecoverEffect(transform(), v, 1);
    const StageData* s = gm && gm->GetRunningData() ? gm->GetRunningData()->GetCurrentStageData() : nullptr;
    if (gm && gm->GetGameModeType() == GameManager::GameModeType::eActivityMode && s &&
        s->mActivityType_ == GameManager::ActivityType::eWorldBoss) {
        // The damage counts and drops the boss's coins; the boss keeps its hit points.
        gm->ApplyWorldBossDamage(this, -static_cast<std::int64_t>(v));
        // With the change set to 0, the base call and the bar refresh below still run, but the hit
        // points stay as they are.
        v = 0;
    }
    BattleObject::ChangeHp(v, HpChangeTag::eNone);
    if (GetHp() < 0) {
        SetHp(0);
        mIsBeginDelayTime_ = true;
    }
    if (mIsBoss()) {
        float fraction = GetMaxHp() > 0 ? static_cast<float>(GetHp()) / static_cast<float>(GetMaxHp()) : 0;
        if (gm && gm->GetGameModeType() == GameManager::GameModeType::eBossMode) {
            int sumMax = 0;
            int sumHp = 0;
            for (const auto& b : gm->GetRegistBoss())
                if (auto* boss = dynamic_cast<IEnemy*>(b.get())) {
                    sumMax += boss->GetMaxHp();
                    sumHp += boss->GetHp();
                }
            // The largest sum seen stays the denominator, so the shared bar does not jump up when
            // a boss leaves the list. Two bosses of 100 give 200; with one gone and the other at
            // 60, the bar shows 60 / 200 = 0.3 and not 0.6.
            gm->GetMoreBossTotalMaxHp = std::max(gm->GetMoreBossTotalMaxHp, sumMax);
            fraction = gm->GetMoreBossTotalMaxHp > 0
                           ? static_cast<float>(sumHp) / static_cast<float>(gm->GetMoreBossTotalMaxHp)
                           : 0;
        }
        EnemySupport::Refresh(RefreshGroups::kUpdateBattleUI_BoosHP, engine::StringFormat::ToString(fraction));
    } else if (GetHp() >= 1) {
        ShowEnemyHpBar(GetHp(), GetMaxHp());
    }
}

// Borrows a bar from the pool on the first change and keeps it until two seconds pass without
// another. Bosses are left out, as ChangeHp reports them to the battle UI.
void Enemy::ShowEnemyHpBar(int curHp, int maxHp) {
    if (mIsBoss()) return;
    if (!mHpBar_) {
        engine::GameObject* barObject = EnemySupport::PooledPrototype("EnemyHpBar");
        if (!barObject) return;
        // Far below the field, so the bar is not seen at a stale place before its own Update moves
        // it to the enemy.
        barObject->transform()->SetLocalPosition({0, -2000, 0});
        EnemyHpBar* bar = barObject->GetComponent<EnemyHpBar>();
        if (!bar) {
            EnemySupport::StoreToPool(barObject);
            return;
        }
        mHpBar_ = bar;
        // Reset has to come first: it clears the offset and fills the bar, which would undo the
        // two calls after it.
        bar->Reset(transform());
        bar->SetPosOffset(mHpPos_ ? mHpPos_->localPosition() : engine::Vector3{0, 0.3f, 0});
        // Both fills start at the fraction last shown, so the trail has a distance to run. If that
        // was 0.8 and the enemy now has 60 of 100, the HP fill jumps to 0.6 and the trail closes
        // in from 0.8.
        bar->SetPercent(mLastHpPercent_);
    }
    EnemyHpBar* bar = mHpBar_.get();
    mLastHpPercent_ = maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0;
    bar->SetPercent(curHp, maxHp);
    hideTime = 2;
}

void Enemy::PoolStoreHpBar() {
    if (EnemyHpBar* bar = mHpBar_.get()) bar->PoolStore();
    // The pool may lend the bar to another enemy, so the reference is dropped here. The next hit
    // borrows a new one, and a repeated call does nothing.
    mHpBar_ = nullptr;
}

void Enemy::DoHpBarHideLogic(float dt) {
    // A negative value means that no hide is pending. Each hit sets it back to 2 seconds.
    if (hideTime < 0) return;
    hideTime -= dt;
    if (hideTime < 0) PoolStoreHpBar();
}

// ---- frame ----

int Enemy::GetRemainScore() const {
    // The score falls by 1.1% of the base per second of live time and stops at 0 after about 91
    // seconds. A base of 1000 is worth about 890 after 10 seconds.
    return static_cast<int>(std::floor(std::max(0.0f, mBaseScore_ * (1 - 0.011f * mLiveTime_))));
}

// True means that the enemy has just been removed, and Update then skips the rest of its frame.
bool Enemy::DoCheckYPosDestoryLogic() {
    if (!mCheckYPosDestory_ || transform()->position().y >= mCheckYPos_) return false;
    ForceDestoryEnemy(mCheckYPosDestoryClearCombo_);
    return true;
}

void Enemy::CheckSceneCanDestoryObjectLogic(float dt) {
    engine::Animator* animator = mAnimator_.get();
    if (!mCheckSceneCanDestoryObjectDestory_ || !animator) return;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Waits until a non-looping state on layer 0 is at least 95% played and no transition is
    // running; only such frames count toward the delay.
    if (animator->IsInTransition(0) || info.loop || info.normalizedTime < 0.95f) return;
    mCheckSceneCanDestoryObjectDestoryTimer_ += dt;
    if (mCheckSceneCanDestoryObjectDestoryTimer_ >= mSceneCanDestoryObjectDelayDestoryTime_) {
        // Clearing the flag keeps a later frame from requesting the destruction again.
        mCheckSceneCanDestoryObjectDestory_ = false;
        engine::Object::Destroy(gameObject());
    }
}

// Runs the timers first, then the position check that may remove the enemy, then effects and the
// death check, and last the hit reaction. The steps after the hit timer test run only while a
// reaction is playing.
void Enemy::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (mBeHitPlaySoundTImer_ > 0) mBeHitPlaySoundTImer_ -= dt;
    DoHpBarHideLogic(dt);
    if (mIsBeginDelayTime_) mDelayTime_ -= dt;
    if (mUpdateLiveTime_) {
        mLiveTime_ += dt;
        if (mIsBoss())
            EnemySupport::Refresh(RefreshGroups::kRefreshBossScore,
                                  engine::StringFormat::Format("{0:000000}", GetRemainScore()));
    }
    if (DoCheckYPosDestoryLogic()) return;
    CheckSceneCanDestoryObjectLogic(dt);
    DoIgnoreAttackTimerLogic(dt);
    DoBufLogic(dt);
    UpAttackValueOverTime(dt);
    // An enemy with delayed death skips the hit point check while time is left. ChangeHp starts
    // that clock when the hit points fall below 0.
    if (!(mIsDelayDead_ && mDelayTime_ > 0)) DoCheckHpLogic();
    if (mBeHitTimer_ <= 0) return;
    if (EnemyAnimatorController* model = mEnemyAnimatorController_.get()) {
        // The counter is 0 in the first update after a hit, which shifts the model by a small
        // random offset. In the next one it is 1, which puts the model back at its rest position
        // if the hit timer is still running.
        if (mModelShaderTimer_ == 1) {
            model->transform()->SetLocalPosition(mEnemyAnimatorControllerLocalPos_);
        } else if (mBeHitTimer_ >= 1) {
            const float r = mIsBoss() ? 0.015f : 0.03f;
            const float rx = engine::Random::Range(-r, r);
            const float ry = engine::Random::Range(-r, r);
            model->transform()->SetLocalPosition(mEnemyAnimatorControllerLocalPos_ + engine::Vector3{rx, ry, 0});
        }
    }
    // The timer falls from 1 to 0 in a tenth of a second, about six updates at 60 frames per
    // second.
    mBeHitTimer_ -= 10 * dt;
    if (mBeHitTimer_ < 0) {
        // Clamping to 0 makes the last flash value exactly 1, so the materials are left at rest
        // before the early return takes over.
        mBeHitTimer_ = 0;
        mModelShaderTimer_ = 0;
    }
    // 3 at the hit, back to 1 at rest.
    const float flash = mBeHitTimer_ * 2 + 1;
    for (const auto& n : mModelMaterialNode_)
        if (ModelMaterialNode* node = n.get()) node->SetFloat(flash);
    ++mModelShaderTimer_;
}

// Leans the model by its sideways movement since the last frame. It runs after the Update step, so
// it compares positions once this frame's Update movement is done.
void Enemy::LateUpdate() {
    engine::Transform* model = mModelTransform_.get();
    if (!model) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const engine::Vector3 pos = transform()->position();
    const float dx = pos.x - mLastWorldPos_.x;
    if (std::fabs(dx) < 0.001f) {
        // Below 0.001 units per frame the enemy counts as still and turns back upright, at half
        // the rate used for leaning.
        model->SetLocalRotation(engine::Quaternion::Slerp(model->localRotation(), engine::Quaternion::identity(), dt));
    } else {
        // Moving right gives a negative angle around the y axis and moving left a positive one,
        // both limited to the same maximum.
        const float angle = dx > 0 ? -mModelRotationMaxV_ : mModelRotationMaxV_;
        model->SetLocalRotation(
            engine::Quaternion::Slerp(model->localRotation(), engine::Quaternion::Euler(0, angle, 0), 2 * dt));
    }
    mLastWorldPos_ = pos;
}

// ---- removal ----

void Enemy::ForceDestoryEnemy(bool clearCombo) {
    PoolStoreHpBar();
    BattleObject::SetDead(true);
    if (clearCombo)
        if (GameManager* gm = LiveGameManager()) {
            gm->SetLevelCombo(0);
            gm->mLevelPerfectKill_ = false;
            EnemySupport::Refresh(RefreshGroups::kRefreshScore, "");
        }
    engine::Object::Destroy(gameObject());
}

// Returns what was borrowed and frees what is owned. After ForceDestoryEnemy the bar is already
// back in the pool, and the second call finds no reference and does nothing.
void Enemy::OnDestroy() {
    PoolStoreHpBar();
    if (engine::GameObject* glow = mSpecialParticle_.get()) EnemySupport::StoreToPool(glow);
    mSpecialParticle_ = nullptr;
    mActivateDelay_.Kill();
    // These emitter assets belong to this enemy alone, so they are destroyed with it and not
    // returned to a pool.
    for (const auto& asset : mOwnEmitterAssets_)
        if (asset) engine::Object::Destroy(asset);
    mOwnEmitterAssets_.clear();
}

}  // namespace game
