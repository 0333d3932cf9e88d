#include "bullets/BulletContacts.h"

#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

#include <array>
#include <cstdint>

namespace game {

namespace {

// The relay on a touched collider's object, as of a component change count: bullets meet the same few hundred
// targets thousands of times a second, and each lookup would cast every component of the target.
struct RelayEntry {
    int colliderId = 0;
    std::uint64_t seenAt = 0;
    BeAttackTrigger* relay = nullptr;
};
std::array<RelayEntry, 512> g_relays;

}  // namespace

BeAttackTrigger* BulletContacts::RelayOf(engine::Collider2D* collider) {
    const int id = collider->GetInstanceID();
    RelayEntry& e = g_relays[static_cast<std::size_t>(static_cast<unsigned>(id)) % g_relays.size()];
    const std::uint64_t seen = engine::GameObject::componentChangeCount();
    if (e.colliderId != id || e.seenAt != seen) e = {id, seen, collider->GetComponent<BeAttackTrigger>()};
    return e.relay;
}

void BulletContacts::Internal_Reset() {
    g_relays.fill({});
}

void BulletContacts::Install() {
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
        if (!collider || !other) continue;
        engine::GameObject* g = collider->gameObject();
        if (!BattleLayer::IsBullet(g->layer())) continue;
        if (NormalBullet* bullet = NormalBullet::On(g)) bullet->TriggerEnter2D(other);
    }
}

void NormalBullet::TriggerEnter2D(engine::Collider2D* collision) {
    if (!collision) return;
    TriggerEnter2D(collision->gameObject(), BulletContacts::RelayOf(collision));
}

}  // namespace game

ENGINE_RESET_HOOK(&game::BulletContacts::Internal_Reset)
