/*
 * Holds at most one enemy and creates it only when it is first needed. OnEnable clears the slot
 * and joins the current generate system; CreateRandomEnemy arms the placeholder, and the next
 * change to visible in BeCameVisibleOrInvisible spends that arming on a random clone. Later
 * changes only switch the clone on or off.
 */
#include "battle/scenery/EnemyPlaceHolder.h"

#include "battle/enemies/Enemy.h"
#include "battle/scenery/LoopMapClip.h"
#include "battle/scenery/LoopMapEnemyGenerateAsset.h"
#include "battle/scenery/LoopMapEnemyGenerateSystem.h"
#include "bullets/BulletEmitterGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace game {

void EnemyPlaceHolder::OnEnable() {
    mEnemy = nullptr;
    mWillCreateNewEnemy = false;
    if (!mMapClip) mMapClip = GetComponentInParent<LoopMapClip>(true);
    if (LoopMapEnemyGenerateSystem* system = LoopMapEnemyGenerateSystem::Current()) system->Add(this);
}

engine::Vector3 EnemyPlaceHolder::Position() const {
    const AttackerAndAttackable* e = mEnemy.get();
    return e ? e->transform()->position() : transform()->position();
}

void EnemyPlaceHolder::CreateRandomEnemy() {
    if (AttackerAndAttackable* e = mEnemy.get()) engine::Object::Destroy(e->gameObject());
    mEnemy = nullptr;
    mWillCreateNewEnemy = true;
    // Marked hidden so that the next call with true counts as a change and creates the enemy.
    mIsVisible_ = false;
}

bool EnemyPlaceHolder::BeCameVisibleOrInvisible(bool isVisible) {
    // No change, no work: an armed placeholder told again that it is hidden stays armed.
    if (mIsVisible_ == isVisible) return mIsVisible_;
    mIsVisible_ = isVisible;
    // Leaving the band disarms it, so coming back creates nothing until CreateRandomEnemy is
    // called again.
    if (!isVisible) mWillCreateNewEnemy = false;
    if (isVisible && mWillCreateNewEnemy) {
        mWillCreateNewEnemy = false;
        if (!mEnemyPrefabs.empty()) {
            // The upper bound is exclusive, so a list of three yields 0, 1 or 2.
            const int pick = engine::Random::Range(0, static_cast<int>(mEnemyPrefabs.size()));
            if (const AttackerAndAttackable* prefab = mEnemyPrefabs[static_cast<std::size_t>(pick)].get()) {
                // The clone's copy of the listed body, or its enemy: a template named by path lists its first
                // body, and an enemy's emitter group, before the enemy on its root, is a body too.
                AttackerAndAttackable* enemy = engine::Object::Instantiate(prefab, transform(), false);
                engine::GameObject* made = enemy ? enemy->gameObject() : nullptr;
                if (made) {
                    made->transform()->SetLocalPosition({});
                    if (Enemy* e = made->GetComponent<Enemy>()) enemy = e;
                }
                if (enemy) {
                    enemy->AddAdditionTag(AttackerAndAttackable::AdditionTag::eDontDropExp);
                    if (auto* e = dynamic_cast<Enemy*>(enemy)) e->mEnemyActiveType_ = Enemy::EnemyActiveType::eNormal;
                    // The handler holds a Ref and checks it, as the clone may be gone by the time
                    // it runs.
                    engine::Ref<engine::GameObject> obj(made);
                    enemy->OnDead.Add([obj](engine::GameObject*) {
                        if (engine::GameObject* g = obj.get()) engine::Object::Destroy(g);
                    });
                }
                mEnemy = enemy;
            }
        }
    }
    // Reached for new and existing enemies alike; with an empty slot only the flag has changed.
    if (AttackerAndAttackable* e = mEnemy.get()) {
        e->gameObject()->SetActive(isVisible);
        return isVisible;
    }
    return mIsVisible_;
}

void EnemyPlaceHolder::DestroyCurrentEnemy(bool isDirectDestroy) {
    if (AttackerAndAttackable* e = mEnemy.get()) {
        if (isDirectDestroy)
            engine::Object::Destroy(e->gameObject());
        else
            e->SetDead(true);
    }
    // The slot is emptied at once, even if the enemy is still going through its normal death.
    mEnemy = nullptr;
    mWillCreateNewEnemy = false;
}

void EnemyPlaceHolder::SetEmitterStatus(bool isActive) {
    // A body that is not an Enemy, or has no emitter group, is left alone.
    auto* e = dynamic_cast<Enemy*>(mEnemy.get());
    if (BulletEmitterGroup* group = e ? e->mEmitterGroup_.get() : nullptr) group->SetPauseAllEmitters(!isActive);
}

void EnemyPlaceHolder::Reflect(engine::TypeBuilder<EnemyPlaceHolder>& t) {
    using F = EnemyPlaceHolder;
    t.Field("mEnemyPrefabs", &F::mEnemyPrefabs);
    t.Field("mLoopMapEnemyGenerateAsset", &F::mLoopMapEnemyGenerateAsset);
    t.Field("mMapClip", &F::mMapClip);
    t.Field("mCheckW", &F::mCheckW);
    t.Field("mCheckH", &F::mCheckH);
}

ENGINE_REGISTER_TYPE(EnemyPlaceHolder)

}  // namespace game
