/*
 * Listens to the reset and death events of the AttackerAndAttackable on the same object, and on
 * death asks mBulletAssert for one bullet at that place. OnEnable looks the parent up and joins
 * both events; from then on each handler joins the other event again, which keeps the pair going
 * through repeated resets.
 */
#include "battle/enemies/CreateDeadBullet.h"

#include "bullets/AttackerAndAttackable.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/GameObject.h"

namespace game {

void CreateDeadBullet::OnEnable() {
    mParentData_ = GetComponent<AttackerAndAttackable>();
    JoinReset();
    JoinDead();
}

void CreateDeadBullet::JoinReset() {
    AttackerAndAttackable* parent = mParentData_.get();
    if (!parent) return;
    // The handler checks this Ref, so an event raised after the component is gone does nothing.
    engine::Ref<CreateDeadBullet> self(this);
    mResetJoin_ = parent->OnReset.Subscribe([self] {
        if (CreateDeadBullet* c = self.get()) c->SetOnReset();
    });
}

void CreateDeadBullet::JoinDead() {
    AttackerAndAttackable* parent = mParentData_.get();
    if (!parent) return;
    engine::Ref<CreateDeadBullet> self(this);
    mDeadJoin_ = parent->OnDead.Subscribe([self](engine::GameObject* go) {
        if (CreateDeadBullet* c = self.get()) c->SetOnDead(go);
    });
}

// Raised inside the attacker's reset, which drops its reset handlers right after: the reset handler is
// joined again at the next death or enable.
void CreateDeadBullet::SetOnReset() {
    JoinDead();
}

void CreateDeadBullet::SetOnDead(engine::GameObject*) {
    AttackerAndAttackable* parent = mParentData_.get();
    BulletBaseAsset* asset = mBulletAssert.get();
    if (!parent) return;
    // Done before the asset is checked, so the reset handler is joined again even when there is no
    // bullet to fire.
    JoinReset();
    if (!asset) return;
    engine::Transform* t = transform();
    engine::GameObject* spawned =
        asset->GetBullet(parent->GetRootAttacker(), parent, t->position(), t->localPosition(), t, engine::Vector3{},
                         t->rotation(), parent->gameObject()->layer(), 1);
    if (!spawned || mIsAttackAttackedObject_) return;
    // Only a NormalBullet takes the list of objects already hit; another kind of spawned object is
    // left as it is.
    if (NormalBullet* bullet = spawned->GetComponent<NormalBullet>())
        bullet->AddExcludeAttackObjects(parent->attackedObjects());
}

void CreateDeadBullet::Reflect(engine::TypeBuilder<CreateDeadBullet>& t) {
    t.Field("mBulletAssert", &CreateDeadBullet::mBulletAssert);
    t.Field("mIsAttackAttackedObject_", &CreateDeadBullet::mIsAttackAttackedObject_);
}

ENGINE_REGISTER_TYPE(CreateDeadBullet)

}  // namespace game
