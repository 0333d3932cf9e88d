/*
 * Filters the trigger contacts of the last physics step and passes those that concern bullets to
 * NormalBullet.
 */
#include "bullets/BulletContacts.h"

#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace game {

void BulletContacts::Install() {
    // The static's initializer runs once, so repeated Install calls add a single system. Order 101
    // puts it behind the physics step.
    static const bool installed = [] {
        // The physics step is the fixed-step system of order 100.
        engine::Runtime::AddSystem(engine::FramePhase::FixedStep, "bulletContacts", &BulletContacts::DeliverLastStep,
                                   101);
        return true;
    }();
    (void)installed;
}

void BulletContacts::DeliverLastStep() {
    for (const engine::TriggerEvent2D& e : engine::Physics2D::triggerEvents()) {
        if (e.phase != engine::TriggerPhase2D::Enter) continue;
        engine::Collider2D* collider = e.collider.get();
        engine::Collider2D* other = e.other.get();
        // An earlier contact in this loop may have removed either collider, so both are checked
        // again for each event.
        if (!collider || !other) continue;
        engine::GameObject* g = collider->gameObject();
        if (!BattleLayer::IsBullet(g->layer())) continue;
        if (NormalBullet* bullet = NormalBullet::On(g)) bullet->TriggerEnter2D(other);
    }
}

void NormalBullet::TriggerEnter2D(engine::Collider2D* collision) {
    if (!collision) return;
    // The trigger argument is null when the collider has no BeAttackTrigger.
    TriggerEnter2D(collision->gameObject(), collision->GetComponent<BeAttackTrigger>());
}

}  // namespace game
