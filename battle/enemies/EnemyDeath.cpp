// The enemy's death: the hand-over to the AI's death state, score and combo, the death effect, drops, the
// death-triggered battle skills, linked parts, wreckage and ground marks, and a boss's drawn-out end.
#include "battle/BattleArea.h"
#include "battle/BulletClearObject.h"
#include "battle/ScratchAttackerLease.h"
#include "battle/effects/MotionBlurEffect.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyAnimatorController.h"
#include "battle/enemies/EnemyDeadShakeControl.h"
#include "battle/enemies/EnemyFallOffZPosAdjust.h"
#include "battle/enemies/EnemySupport.h"
#include "battle/enemies/ILoopMapEnemyGenerator.h"
#include "battle/enemies/WaveController.h"
#include "battle/pickups/EnemyConfirmDropData.h"
#include "battle/pickups/SkillItem.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEnumUtility.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/ILoopMapSystem.h"
#include "framework/data/EnemyInfomation.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "model/items/StageSkillType.h"
#include "model/links/IPlayer.h"
#include "model/records/StageData.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Decal.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/graph/GraphOwner.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Numbers of pooled prototypes, passed to EnemySupport::PooledPrototype.
constexpr int kBulletWipePrototype = 99;
constexpr int kDeathBoomPrototype = 79;
constexpr int kDeathBoomAltPrototype = 80;
constexpr int kWreckLandPrototype = 81;
constexpr float kBossKillAllRadius = 100;
constexpr int kSpecialWreckTable = 12;
constexpr int kSpecialWreckColumn = 4;
constexpr float kScrollMapEndSeconds = 7;
constexpr float kScrollMapLinkSeconds = 4;
constexpr float kBlurBegin = 0.15f;
constexpr float kBlurHold = 0.5f;
constexpr float kBlurEnd = 2.2f;

int EnemyLayerMask() {
    return engine::LayerMask::GetMask({"Enemy"});
}

// A collider does not name its enemy itself; the BeAttackTrigger beside it does. Null covers a
// vanished collider, one without that trigger and a trigger without a target.
AttackerAndAttackable* TargetOf(const engine::Ref<engine::Collider2D>& c) {
    engine::Collider2D* collider = c.get();
    if (!collider) return nullptr;
    const BeAttackTrigger* relay = collider->GetComponent<BeAttackTrigger>();
    return relay ? relay->mTaget_.get() : nullptr;
}

void PlaceUnder(engine::GameObject* obj, const char* registered, const engine::Vector3& pos) {
    GameManager* gm = LiveGameManager();
    engine::GameObject* node = gm ? gm->GetRegisterGameObject(registered) : nullptr;
    // The world position is set after the parenting, so the place does not depend on the node.
    // Without a registered node the object goes to the scene root.
    obj->transform()->SetParent(node ? node->transform() : nullptr, false);
    obj->transform()->SetPosition(pos);
}

// The parent of a ground mark: the scrolling background's slot, else the background, else the scroll node.
engine::Transform* MarkParent(bool requireActive) {
    GameManager* gm = LiveGameManager();
    if (!gm) return nullptr;
    // With requireActive, an active loop map gives its slot or else itself, and an inactive one
    // falls through to the scroll node. Without it, the slot is taken even from an inactive map
    // and there is no further fallback.
    if (engine::GameObject* loop = gm->GetRegisterGameObject("LoopMapSystem"))
        if (!requireActive || loop->activeInHierarchy()) {
            const ILoopMapSystem* map = loop->GetComponent<ILoopMapSystem>();
            if (engine::Transform* slot = map ? map->LoopMapSlot() : nullptr) return slot;
            if (requireActive) return loop->transform();
        }
    if (!requireActive) return nullptr;
    engine::GameObject* scroll = gm->GetRegisterGameObject("ScrollMapNode");
    return scroll && scroll->activeInHierarchy() ? scroll->transform() : nullptr;
}

// The stage's special wreck object (second-container table 12, column 4 of `row`).
std::string SpecialWreckPath(int row) {
    GameManager* gm = LiveGameManager();
    if (!gm) return {};
    // Activity and endless modes have no special wreck: the empty path stands for none, as it does
    // for a negative row or a cell that cannot be read.
    if (gm->GetGameModeType() == GameManager::GameModeType::eActivityMode) return {};
    if (gm->GetGameModeType() == GameManager::GameModeType::eEndlessMode) return {};
    if (!gm->GetVornEditorData() || row < 0) return {};
    try {
        return std::string(gm->GetVornEditorData()->GetGameDataString(kSpecialWreckTable, row, kSpecialWreckColumn));
    } catch (const std::exception&) {
        return {};
    }
}

void FadeMark(engine::GameObject* mark, float size) {
    engine::Decal* decal = mark->GetComponentInChildren<engine::Decal>(true);
    // A mark without a decal is not faded and so does not go back to the pool from here.
    if (!decal) return;
    decal->SetSize(size);
    // A pooled mark comes back with the opacity of its last fade, which was 0, so it has to be
    // made visible again.
    decal->SetOpacity(1);
    decal->SetRotation(static_cast<float>(engine::Random::Range(0, 360)));
    engine::Ref<engine::GameObject> keep(mark);
    engine::Ref<engine::Decal> d(decal);
    // Fades to 0 over 7 seconds and then pools the mark. The callbacks hold references instead of
    // raw pointers because the mark or its decal may be gone by then.
    engine::Tweens::To([d] { return d ? d->opacity() : 0.0f; },
                       [d](float v) {
                           if (engine::Decal* dd = d.get()) dd->SetOpacity(v);
                       },
                       0.0f, 7)
        .SetEase(engine::Ease::OutSine)
        .SetLink(mark)
        .OnComplete([keep] {
            if (engine::GameObject* m = keep.get()) EnemySupport::StoreToPool(m);
        });
}

}  // namespace

// ---- death ----

void Enemy::SetDead(bool) {
    // The argument is ignored, so passing false does not revive. A repeated kill ends here and
    // cannot score or drop twice.
    if (IsDead()) return;
    mIsDead_ = true;
    if (engine::PlayableDirector* director = mPlayableDirector_.get()) {
        // The score reads where the timeline stood at the kill: stopping rewinds it.
        mDeathTimelineTime_ = director->time();
        director->Stop();
    }
    // With a "_dead_" group the machine plays its death state first and its die action brings the
    // death logic later; without one it runs at once.
    if (ChangeAIToDeadGroup()) return;
    DoDeadLogic();
}

// Carries out the death in a fixed order: shake, boss or ordinary part, drops, skills, linked
// parts, then the removal. An ordinary enemy is removed here or by its fall, while a boss stays
// for DoBossShakeAndKill to finish. Manager, running data and stage may each be null, and the
// steps that need them are then skipped.
void Enemy::DoDeadLogic() {
    GameManager* gm = LiveGameManager();
    GameRunningData* r = gm ? gm->GetRunningData() : nullptr;
    const StageData* s = r ? r->GetCurrentStageData() : nullptr;
    const engine::Vector3 pos = transform()->position();
    // 1.
    if (gm) {
        if (const EnemyDeadShakeControl* shake = GetComponent<EnemyDeadShakeControl>()) {
            // One strength serves all three rotation axes.
            const float rot = shake->mShakeRotationStrength_;
            gm->ShakeCamera(shake->mDuration_, shake->mShakePositionOffset_, {rot, rot, rot}, 0);
        } else {
            gm->ShakeCamera(0.4f, {0.01f, 0.01f, 0.01f}, {0.1f, 0.1f, 0.1f}, 0);
        }
    }
    // 2.
    mUpdateLiveTime_ = false;
    const bool boss = mIsBoss();
    if (boss) {
        if (engine::GameObject* wipe = EnemySupport::PooledPrototype(kBulletWipePrototype)) {
            if (BulletClearObject* clear = wipe->GetComponent<BulletClearObject>()) {
                // The wipe has to stand at the boss before Execute starts it. An object without
                // the component goes straight back to the pool.
                wipe->transform()->SetPosition(pos);
                clear->Execute();
            } else {
                EnemySupport::StoreToPool(wipe);
            }
        }
        if (engine::GameObject* generation = engine::GameObject::Find("LoopMapEnemyGenerateSystem"))
            if (auto* generator = generation->GetComponent<ILoopMapEnemyGenerator>())
                generator->DestroyAllActiveEnemies();
        if (gm) {
            gm->AddLevelCombo(1);
            gm->ChangeLevelBossScore(GetRemainScore());
            gm->ChangeLevelBossKillCount(1);
        }
        // The blur shows by default; only KillOthersNearBossIfLast can take it away, when another
        // boss still lives.
        bool blur = true;
        if ((gm && gm->GetGameModeType() == GameManager::GameModeType::eBossMode) || mForceKillOtherEnemy_)
            KillOthersNearBossIfLast(blur);
        // The boss stays in the scene for 4.6 more seconds; without colliders it can no longer be
        // touched in that time.
        for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
        engine::GameObject* explosion = EnemySupport::PooledPrototype("BossExplosionParticle");
        // Both drivers are switched off, or they would go on steering the boss through its death
        // scene.
        if (AIMachine* ai = mAICom_.get()) ai->SetEnabled(false);
        if (engine::Behaviour* bt = mBTCom_.get()) bt->SetEnabled(false);
        StartCoroutine(DoBossShakeAndKill(blur));
        // Movement is frozen only when no death animation plays.
        if (mShowBossDeadAnimation_ && mEnemyAnimatorController_)
            mEnemyAnimatorController_->PlayAnimation(mBossDeadAnimationIndex_);
        else
            SetmIsFreezeMoveAction(true);
        if (gm && s && s->mStageType_ == GameManager::StageType::eScrollMap &&
            mCallReadyInitNextScrollMapOrEndScrollMap_) {
            // A negative link means the last map, which completes the level. Otherwise, and 0
            // counts as a link too, the linked stage is set first and the map then leads over to
            // it.
            if (s->mLinkedDataID_ < 0) {
                gm->mLevelComplete_ = true;
                gm->EndTheScrollMapMode(kScrollMapEndSeconds);
            } else {
                gm->SetCurrentActivityModeType(s->mLinkedDataID_, false);
                gm->LinkToNextScrollMap(kScrollMapLinkSeconds);
            }
        }
        if (explosion) {
            PlaceUnder(explosion, "EffectNode", pos + engine::Vector3{0, 0, -0.5f});
            engine::Ref<Enemy> self(this);
            engine::Ref<engine::GameObject> fx(explosion);
            // This tween animates nothing; it serves as a per-frame callback that keeps the
            // explosion on the shaking boss. Its 4.7 seconds outlast the 4.6 until the boss is
            // destroyed, hence the check of both references.
            engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 4.7f).SetLink(explosion).OnUpdate([self, fx] {
                if (self && fx)
                    fx->transform()->SetPosition(self->transform()->position() + engine::Vector3{0, 0, -0.5f});
            });
        }
    } else {
        // 4.1 score and combo
        if (gm) {
            int combo = gm->GetLevelCombo();
            float factor = 1;
            // Scenery earns its plain base score, without combo or speed bonus.
            if (mIsSceneCanDestoryObject_) {
                combo = 0;
            } else if (const engine::PlayableDirector* director = mPlayableDirector_.get()) {
                const double half = director->duration() / 2;
                // A recorded time comes from SetDead, which has stopped the director since; a
                // negative value means none was recorded.
                const double t = mDeathTimelineTime_ >= 0 ? mDeathTimelineTime_ : director->time();
                // A kill in the first half of the timeline pays up to tenfold. With a duration of
                // 10, a kill at 0 gives 10, at 2 gives 1 + 9 * 3 / 5 = 6.4, and from 5 on it stays
                // 1.
                if (half > 0 && t <= half) factor = static_cast<float>(1 + 9 * (half - t) / half);
            }
            // Each combo step adds a tenth and fractions are dropped: base 125, factor 1 and combo
            // 5 give 187.5, so 187. The combo was read before this kill raises it.
            const int points =
                static_cast<int>(std::floor(factor * mBaseScore_ * (1 + 0.1f * static_cast<float>(combo))));
            gm->AddLevelScore(points);
            gm->AddLevelCombo(1);
            EnemySupport::Refresh(RefreshGroups::kRefreshScore, "");
        }
        // 4.2
        PoolStoreHpBar();
        // 4.3 death effect
        const bool fall = engine::Random::Range(0, 100) <= 29 && mCanShowFallOffEffect_;
        int effect = kDeathBoomPrototype;
        // A falling wreck has the first explosion; the others draw one of the two at even odds.
        if (!fall) effect = engine::Random::Range(0, 100) < 50 ? kDeathBoomPrototype : kDeathBoomAltPrototype;
        if (engine::GameObject* boom = EnemySupport::PooledPrototype(effect)) {
            boom->SetName("Death_boom");
            PlaceUnder(boom, "EffectNode", pos);
            boom->transform()->SetLocalScale({1, 1, 1});
        }
        // 4.4
        BattleObject::SetDead(true);
        // Kept for step 12, since drops and skills come before the fall.
        mPendingWreckFall_ = fall;
    }
    // 5.
    if (mDropExpCount_ > 0) DropSkillPickup(pos);
    // 6.
    if (mIsUseDoDropLogic_ && gm) gm->BattleHooks().DoDropLogicBy(this);
    if (EnemyConfirmDropData* fixed = GetComponent<EnemyConfirmDropData>()) fixed->DoDropLogic(pos);
    // 8.
    if (mCheckStageSkill_ && !mIsSceneCanDestoryObject_) DoCheckStageSkillLogic();
    // 9.
    if (engine::GameObject* replace = mDeadReplaceShowObject_.get()) {
        engine::GameObject* made = engine::Object::Instantiate(replace, transform()->parent());
        // Same parent and same local position put the replacement exactly where the enemy stood.
        made->transform()->SetLocalPosition(transform()->localPosition());
    }
    // 10.
    for (const auto& part : mDeadLinkPartEnemyList_)
        if (Enemy* e = part.get()) e->SetHp(0);
    // 13 (a boss's death ends below). The first enemy death of a save arms the frame-rate checker's one event.
    if (gm && !gm->mDoFpsDot_) {
        gm->mDoFpsDot_ = true;
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
        gm->mIsCanDoFpsDot_ = true;
    }
    if (boss) {
        // 11.
        SetPauseAdditionScript(true);
        if (BulletEmitterGroup* group = mEmitterGroup_.get()) {
            // The boss remains for its death scene, so its emitters are destroyed now and cannot
            // fire during it. The list is cleared afterwards so that the group keeps no entries
            // for them.
            for (const auto& e : group->mBulletEmitterObjects_)
                if (BulletEmitter* emitter = e.get()) engine::Object::Destroy(emitter->gameObject());
            group->mBulletEmitterObjects_.clear();
        }
        if (r) ++r->mKillBossCountInBattle_;
        // The object must not be destroyed here: the routine started above still needs it and
        // destroys it at its end.
        return;
    }
    // 12.
    if (mPendingWreckFall_) {
        // FallWreck takes over the removal of the object, either at once or on landing.
        FallWreck();
    } else {
        if (mAddBoomMark_) AddBoomMarkObject(pos);
        // Scenery is not destroyed here: it loses its colliders and changes to its dead state. The
        // check flag is raised only if there is an animator to play that state.
        if (mIsSceneCanDestoryObject_) {
            SetCollidersEnable(false);
            if (engine::Animator* animator = mAnimator_.get()) {
                animator->Play(mSceneCanDestoryObjectDeadChangeAniStateName_, 0);
                mCheckSceneCanDestoryObjectDestory_ = true;
            }
        } else {
            engine::Object::Destroy(gameObject());
        }
    }
    // Scenery does not count as a kill, and bosses have been counted separately above.
    if (!mIsSceneCanDestoryObject_ && r) ++r->mKillMonsterCountInBattle_;
}

void Enemy::DropSkillPickup(const engine::Vector3& pos) {
    engine::GameObject* go = EnemySupport::PooledResource(SkillItem::kPath);
    auto* pickup = go ? go->GetComponent<SkillItem>() : nullptr;
    if (!pickup) {
        if (go) EnemySupport::StoreToPool(go);
        // An object without the SkillItem component is returned to the pool rather than left lying
        // in the scene.
        return;
    }
    go->transform()->SetParent(nullptr, true);
    go->transform()->SetPositionAndRotation(pos, engine::Quaternion::identity());
    // Detaching with the world placement kept can alter the local scale, so it is reset after the
    // parent is cleared.
    go->transform()->SetLocalScale(engine::Vector3::one());
    // The pickup may refuse at Init, and then nothing is dropped.
    if (!pickup->Init()) EnemySupport::StoreToPool(go);
}

void Enemy::KillOthersNearBossIfLast(bool& blur) {
    // The bosses of the running wave decide; without a wave there is nobody to wait for.
    GameManager* gm = LiveGameManager();
    const auto* wave = gm ? dynamic_cast<const WaveController*>(gm->mCurrentWaveController_.get()) : nullptr;
    // While another boss of the wave lives, the ordinary enemies are spared and this boss dies
    // without the blur. Only the last one takes the others along.
    if (wave && !wave->IsEveryLivingBossDown()) {
        blur = false;
        return;
    }
    const engine::Vector3 at = transform()->position();
    // Held by name: a range over the temporary's own list would read it after the temporary is gone.
    const auto hits = BattleArea::Overlap({at.x, at.y}, kBossKillAllRadius, EnemyLayerMask());
    for (const auto& c : hits.colliders())
        if (AttackerAndAttackable* target = TargetOf(c)) target->SetHp(0);
    blur = true;
}

// Hangs the enemy under a carrier object and lets the carrier fall and spin down to the ground,
// where LandWreck ends both. The smoke trail is a pooled child of the enemy and has to be rescued
// before the enemy is destroyed.
void Enemy::FallWreck() {
    // The enemy's own movement would otherwise work against the carrier's.
    SetmIsFreezeMoveAction(true);
    for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
    const float u = engine::Random::Range(0.0f, 0.3f);
    const float v = engine::Random::Range(0.0f, 0.3f);
    engine::GameObject* carrier = engine::GameObject::Create("FallOff", transform()->parent());
    // The carrier is shifted by up to 0.15 either way on x and y. The enemy keeps its world
    // position under it, so it swings around the carrier's centre instead of turning on the spot.
    carrier->transform()->SetPosition(transform()->position() + engine::Vector3{u - 0.15f, v - 0.15f, 0});
    transform()->SetParent(carrier->transform(), true);
    engine::GameObject* smoke = EnemySupport::PooledPrototype("FX_Airplane_Smoke");
    if (smoke) {
        smoke->transform()->SetParent(transform(), false);
        smoke->transform()->SetLocalPosition({});
    }
    // Picks the direction of the spin: 1 turns it negative.
    const int side = engine::Random::Range(0, 2);
    const engine::Vector3 at = carrier->transform()->position();
    std::array<engine::Ref<engine::Collider2D>, 20> hits{};
    // Looks at the point under the carrier, in the two ground layers only, and takes at most 20
    // hits.
    const int n = engine::Physics2D::OverlapPointNonAlloc(
        {at.x, at.y}, hits, (1 << BattleLayer::eGround) | (1 << BattleLayer::eSpecialGround));
    if (n <= 0) {
        // The smoke goes back first, because it hangs under the enemy and would be destroyed with
        // it.
        if (smoke) EnemySupport::StoreToPool(smoke);
        engine::Object::Destroy(gameObject());
        engine::Object::Destroy(carrier);
        return;
    }
    const engine::Collider2D* ground = nullptr;
    for (int i = 0; i < n; ++i) {
        const engine::Collider2D* c = hits[static_cast<std::size_t>(i)].get();
        // Of overlapping grounds the one with the smallest z wins: of 1.5 and 2.0 the wreck lands
        // on 1.5.
        if (c && (!ground || c->transform()->position().z < ground->transform()->position().z)) ground = c;
    }
    if (!ground) {
        engine::Object::Destroy(gameObject());
        engine::Object::Destroy(carrier);
        return;
    }
    float targetZ = ground->transform()->position().z;
    // A positive adjustment stops the wreck at a smaller z: ground 1.5 with 0.2 gives 1.3.
    if (const EnemyFallOffZPosAdjust* adjust = mEnemyFallOffZPosAdjust_.get()) targetZ -= adjust->m_PosZAdjust_;
    const int groundLayer = ground->gameObject()->layer();
    // The same random extra lengthens both fall and spin, so the spin ends 0.05 seconds before the
    // landing and does not delay the callback.
    const float j = engine::Random::Range(0.0f, 0.5f);
    // Degrees, so the wreck makes between one and two full turns. The rotate mode below must allow
    // angles beyond 360 for that.
    const int turns = engine::Random::Range(360, 720);
    const float angle = static_cast<float>(side == 1 ? -turns : turns);
    engine::Ref<Enemy> self(this);
    engine::Ref<engine::GameObject> carrierRef(carrier);
    engine::Ref<engine::GameObject> smokeRef(smoke);
    // Fall and spin both start at 0, and the landing follows when the longer one ends. The
    // callback uses references, so an enemy destroyed during the fall does not land.
    engine::Tweens::Sequence()
        .Append(engine::TransformTweens::MoveAxis(carrier->transform(), engine::TransformTweens::Axis::Z, targetZ,
                                                  1.25f + j))
        .Insert(0, engine::TransformTweens::Rotate(carrier->transform(), {0, 0, angle}, 1.2f + j,
                                                   engine::RotateMode::FastBeyond360)
                       .SetRelative()
                       .SetEase(engine::Ease::InSine))
        .AppendCallback([self, carrierRef, smokeRef, groundLayer] {
            if (Enemy* e = self.get()) e->LandWreck(carrierRef, smokeRef, groundLayer);
        })
        .SetLink(carrier);
}

void Enemy::LandWreck(engine::Ref<engine::GameObject> carrier, engine::Ref<engine::GameObject> smoke, int groundLayer) {
    // The mark belongs where the carrier came down; the enemy's own place is the substitute if the
    // carrier is gone.
    const engine::Vector3 p = carrier ? carrier->transform()->position() : transform()->position();
    // Plain ground gets a fading mark of random size. The special layer gets the stage's own wreck
    // object, if a stage is loaded.
    if (groundLayer == BattleLayer::eGround) {
        if (engine::GameObject* mark = EnemySupport::PooledPrototype("BoomMark")) {
            mark->transform()->SetParent(MarkParent(true), true);
            mark->transform()->SetPosition(p);
            FadeMark(mark, engine::Random::Range(0.5f, 0.8f));
        }
    } else {
        GameManager* gm = LiveGameManager();
        const StageData* s = gm && gm->GetRunningData() ? gm->GetRunningData()->GetCurrentStageData() : nullptr;
        const std::string path = s ? SpecialWreckPath(s->mIndex_) : std::string();
        if (engine::GameObject* special = EnemySupport::PooledResource(path)) {
            special->transform()->SetParent(MarkParent(true), true);
            special->transform()->SetPosition(p);
        }
    }
    if (engine::GameObject* boom = EnemySupport::PooledPrototype(kWreckLandPrototype)) {
        boom->SetName("Death_boom");
        PlaceUnder(boom, "EffectNode", transform()->position());
        const float scale = engine::Random::Range(1.0f, 1.5f);
        boom->transform()->SetLocalScale({scale, scale, scale});
    }
    // As in FallWreck, the smoke is saved for the pool before its parent is destroyed.
    if (smoke) EnemySupport::StoreToPool(smoke.get());
    engine::Object::Destroy(gameObject());
    if (carrier) engine::Object::Destroy(carrier);
}

// Leaves the mark for an enemy that does not fall. Plain ground gets the fading mark; where there
// is none, the stage's special wreck is used instead.
void Enemy::AddBoomMarkObject(const engine::Vector3& pos) {
    std::array<engine::Ref<engine::Collider2D>, 20> hits{};
    const int n = engine::Physics2D::OverlapPointNonAlloc({pos.x, pos.y}, hits, 1 << BattleLayer::eGround);
    if (n <= 0) {
        GameManager* gm = LiveGameManager();
        const std::string path = gm ? SpecialWreckPath(gm->GetCurrentStageIndex()) : std::string();
        if (engine::GameObject* special = EnemySupport::PooledResource(path)) {
            if (engine::Transform* slot = MarkParent(false)) special->transform()->SetParent(slot, true);
            // The enemy's x and y are kept, but the depth is fixed at 1.45, as no ground was found
            // to take it from.
            special->transform()->SetPosition({transform()->position().x, transform()->position().y, 1.45f});
        }
        return;
    }
    if (engine::GameObject* mark = EnemySupport::PooledPrototype("BoomMark")) {
        mark->transform()->SetParent(MarkParent(true), true);
        mark->transform()->SetPosition(pos);
        // The size is this enemy's own setting here, not a random one as after a fall.
        FadeMark(mark, mBoomMarkSize_);
    }
}

// Sets off a shock wave at the dead enemy for each death skill the player has gained in this run,
// so one death can cause up to three. Each wave takes its radius and damage from the skill and
// hits what the Enemy layer holds within that radius.
void Enemy::DoCheckStageSkillLogic() {
    GameManager* gm = LiveGameManager();
    IPlayer* player = gm ? gm->mPlayer_.get() : nullptr;
    GameRunningData* r = gm ? gm->GetRunningData() : nullptr;
    if (!player || !r) return;
    struct DeathSkill {
        StageSkillType type;
        int element;
        const char* effect;
    };
    // Element 0 marks the plain wave, which deals damage but adds no elemental effect.
    static constexpr std::array<DeathSkill, 3> kSkills{{
        {StageSkillType::eMonsterDeadForce, 0, "Fx_ShockWave_Fire"},
        {StageSkillType::eMonsterDeadFrozen, static_cast<int>(BufType::eIce), "Fx_ShockWave_Ice"},
        {StageSkillType::eMonsterDeadStorm, static_cast<int>(BufType::eElectric), "Fx_ShockWave_Ele"},
    }};
    const engine::Vector3 pos = transform()->position();
    for (const DeathSkill& ds : kSkills) {
        std::shared_ptr<StageSkill> skill = r->GetGettedStageSkillByType(ds.type);
        if (!skill) continue;
        const float e = static_cast<float>(r->GetSkillAdditionVal(ds.type, ExtraSkillType::eExtra_SkillEffectRange));
        // The skill's value and the range bonus are added as percentages: radius number 200, value
        // 100 and bonus 0 give 200 * 0.0039 * 1 = 0.78, and a bonus of 50 makes it 1.17.
        const float radius = static_cast<float>(skill->mLinkedEffectRadius_) * 0.0039f *
                             (e * 0.01f + static_cast<float>(skill->mValue_()) * 0.01f);
        const BattleArea area = BattleArea::Overlap({pos.x, pos.y}, radius, EnemyLayerMask());
        ScratchAttackerLease scratch;
        // If no scratch attacker can be leased the wave does no damage, yet its effect is still
        // shown.
        if (scratch) {
            const float g = static_cast<float>(r->GetSkillAdditionVal(ds.type, ExtraSkillType::eExtra_SkillHurt));
            const float playerAttack = static_cast<float>(player->GetPlayerBaseAttackValue());
            // The linked value counts in thousandths of the player's base attack: 500 at attack
            // 200 gives 100, and a hurt bonus of 20 raises it to 120.
            scratch->SetAttackValue((1 + g * 0.01f) *
                                    (static_cast<float>(skill->mLinkedValue2_) * 0.001f * playerAttack));
            if (ds.element != 0) {
                BufCreator creator = GameRunningData::CreateBufCreatorFrom(ds.element, *skill);
                // The effect's attack is recomputed from the player's base attack and the effect's
                // own change value, so the hurt bonus above does not enter it.
                creator.mAttackValue_ = creator.mAttackChangeValue_ * playerAttack;
                scratch->AddBufCreatorByType(creator);
            }
            area.HitEach(scratch.get());
        }
        if (engine::GameObject* fx = EnemySupport::PooledPrototype(ds.effect)) {
            fx->transform()->SetPosition(pos + engine::Vector3{0, 0, -0.15f});
            // The effect is at scale 1 for radius 0.78, so a radius of 1.17 shows it at 1.5 and
            // the picture matches the area hit.
            const float scale = radius / 0.78f;
            fx->transform()->SetLocalScale({scale, scale, scale});
        }
    }
}

// The second half of a boss's death: shakes the boss, waits, then makes the death final with
// drops, unregistering and destruction.
engine::Routine Enemy::DoBossShakeAndKill(bool showBlur) {
    // Running tweens of this object are ended first so that they do not disturb the shake, which
    // is bound to the same object only afterwards.
    engine::Tweens::Kill(gameObject());
    if (mShowShakeEffectWhenBossDead_)
        engine::TransformTweens::ShakeRotation(transform(), 4.7f, 40, 10, 90, true).SetTarget(gameObject());
    // Slightly shorter than the 4.7 second shake, so the boss is still shaking when it disappears.
    co_await engine::WaitForSeconds(4.6);
    mDelayCallOnDeadTime_ = 0;
    // The manager is fetched after the wait, since one held from before might no longer be live.
    GameManager* gm = LiveGameManager();
    if (showBlur && gm)
        if (MotionBlurEffect* blur = gm->GetRegisterGameObject<MotionBlurEffect>("MotionEffectControl"))
            blur->ShowEffect(kBlurBegin, kBlurHold, kBlurEnd, gameObject());
    BattleObject::SetDead(true);
    if (gm) {
        // The drop hooks receive this enemy, so they have to run before it is destroyed.
        gm->BattleHooks().DoExtraDropLogic(this);
        if (!CheckAdditionTag(AdditionTag::eDontDropExp)) gm->BattleHooks().DropExp(this, true);
        // Until this call the boss counts as registered, so an EnemyCreateMachine may go on
        // spawning during the whole shake.
        gm->UnregisterBoss(this);
    }
    const StageData* s = gm && gm->GetRunningData() ? gm->GetRunningData()->GetCurrentStageData() : nullptr;
    engine::Object::Destroy(gameObject());
    // The PvP drop needs no enemy, so it can follow the destruction.
    if (gm && s && s->mActivityType_ == GameManager::ActivityType::ePvp) gm->BattleHooks().DropPvpSkill();
}

}  // namespace game
