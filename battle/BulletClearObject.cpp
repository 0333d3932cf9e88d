/*
 * Runs the wipe in one call: it shrinks the wipe body to nothing, clears the scene's root objects,
 * then clears the bullets parented under the pool, and finally starts the swell. Emitters are
 * destroyed while bullets are stored for reuse. The object hands itself back to the pool when the
 * swell completes, or at once when there is no body to scale.
 */
#include "battle/BulletClearObject.h"

#include "battle/BattleServices.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/NormalBullet.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

#include <vector>

namespace game {

namespace {

// An emitter or a group on the object itself, when it is not one of the fighter's weapons.
bool IsEnemyEmitter(engine::GameObject& go) {
    // The single emitter is looked for first and the group second; an object with neither is not
    // an emitter. The tag then decides whether it is spared.
    const engine::Behaviour* emitter = go.GetComponent<BulletEmitter>();
    if (!emitter) emitter = go.GetComponent<BulletEmitterGroup>();
    return emitter && emitter->gameObject()->tag() != BulletClearObject::kPlayerEmitterTag;
}

}  // namespace

void BulletClearObject::Execute() {
    engine::Transform* body = mColliderObject_ ? mColliderObject_->transform() : nullptr;
    // A reused object still has the full size its last swell ended on, so the scale is reset for
    // the tween to start from zero.
    if (body) body->SetLocalScale({0, 0, 0});
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
        // Only root objects are examined here, so an emitter parented under another object is not
        // touched by this pass.
        const std::vector<engine::GameObject*> roots = scene->GetRootGameObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            engine::GameObject* go = *it;
            if (!go) continue;
            if (IsEnemyEmitter(*go)) {
                engine::Object::Destroy(go);
            } else if (go->activeSelf() && go->GetComponent<NormalBullet>()) {
                BattleServices::StoreInPool(go);
            }
        }
    }
    // Asking first means the pool is fetched only if it already exists; without one there are no
    // pooled children to walk.
    if (PoolManager::IsInstantiated())
        if (PoolManager* pool = PoolManager::GetInstance()) {
            // Back in the pool, a bullet is stored without its death. Storing re-parents: walk a copy of the children.
            std::vector<engine::Ref<engine::GameObject>> children;
            engine::Transform* root = pool->transform();
            for (int i = 0; i < root->childCount(); ++i) children.emplace_back(root->GetChild(i)->gameObject());
            for (const auto& child : children)
                if (child && child->activeSelf() && child->GetComponent<NormalBullet>())
                    BattleServices::StoreInPool(child.get());
        }
    // The callback may run much later than this call, so it holds a Ref and checks it again
    // instead of keeping a raw pointer.
    engine::Ref<engine::GameObject> self(gameObject());
    auto giveBack = [self] {
        if (engine::GameObject* go = self.get()) BattleServices::StoreInPool(go);
    };
    if (!body) {
        giveBack();
        return;
    }
    // The link ties the tween to this object's lifetime, so it does not go on scaling after the
    // object is destroyed.
    engine::Tween swell = engine::TransformTweens::Scale(body, mScaleValue_, mDuration_).SetLink(gameObject());
    if (!mScaleCurve_.keys().empty()) swell = swell.SetEase(mScaleCurve_);
    swell.OnComplete(giveBack);
}

void BulletClearObject::Reflect(engine::TypeBuilder<BulletClearObject>& t) {
    t.Field("mColliderObject_", &BulletClearObject::mColliderObject_);
    t.Field("mScaleValue_", &BulletClearObject::mScaleValue_);
    t.Field("mDuration_", &BulletClearObject::mDuration_);
    t.Field("mScaleCurve_", &BulletClearObject::mScaleCurve_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::BulletClearObject)
