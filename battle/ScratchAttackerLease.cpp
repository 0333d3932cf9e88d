/*
 * Lends out attackers from a static list of slots. The constructor takes the first slot that is
 * not busy, fills it if needed and resets its attacker; the destructor only clears the busy flag,
 * so spares are reused.
 */
#include "battle/ScratchAttackerLease.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <vector>

namespace game {

namespace {

struct Slot {
    engine::Ref<AttackerAndAttackable> attacker;
    bool busy = false;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

// Nested loans come from explosions set off by hits; far deeper nesting means a cycle in the data.
constexpr std::size_t kMaxLoans = 64;

engine::Transform* Holder() {
    GameManager* gm = LiveGameManager();
    return gm ? gm->transform() : nullptr;
}

AttackerAndAttackable* MakeAttacker(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, Holder());
    return go->AddComponent<AttackerAndAttackable>();
}

// The controller's shared attacker, made when nobody has made it yet.
AttackerAndAttackable* Shared() {
    auto* shared = dynamic_cast<AttackerAndAttackable*>(GameManager::mDynamicAAAObj_.get());
    if (shared) return shared;
    if (GameManager::mDynamicAAAObj_) return nullptr;  // someone else's kind of shared object: use spares only
    shared = MakeAttacker("DynamicAttackerAndAttackable");
    GameManager::mDynamicAAAObj_ = shared;
    return shared;
}

}  // namespace

// Slot 0 holds the shared attacker and later slots hold spares: an explosion on slot 0 whose hit
// sets off another gives that one slot 1. At the limit slot_ stays -1 and attacker_ null.
ScratchAttackerLease::ScratchAttackerLease() {
    auto& slots = Slots();
    std::size_t i = 0;
    for (;; ++i) {
        if (i == kMaxLoans) {
            engine::Log::Error("ScratchAttackerLease: more than 64 nested loans, the hit is dropped");
            return;
        }
        if (i == slots.size()) slots.emplace_back();
        Slot& s = slots[i];
        if (s.busy) continue;
        if (i == 0) {
            // Fetched anew on each loan, because the controller's object may have been replaced.
            // If it cannot be used, the search goes on to the spares.
            s.attacker = Shared();
            if (!s.attacker) continue;
        } else if (!s.attacker) {
            s.attacker = MakeAttacker("SpareAttackerAndAttackable");
        }
        break;
    }
    Slot& s = slots[i];
    s.busy = true;
    slot_ = static_cast<int>(i);
    attacker_ = s.attacker.get();
    attacker_->Reset();
}

ScratchAttackerLease::~ScratchAttackerLease() {
    if (slot_ < 0) return;
    auto& slots = Slots();
    // The list may have been cleared by Internal_Reset while this loan was out, hence the size
    // check.
    if (static_cast<std::size_t>(slot_) < slots.size()) slots[static_cast<std::size_t>(slot_)].busy = false;
}

int ScratchAttackerLease::ActiveCount() {
    int n = 0;
    for (const Slot& s : Slots()) n += s.busy ? 1 : 0;
    return n;
}

void ScratchAttackerLease::Internal_Reset() {
    Slots().clear();
}

}  // namespace game

ENGINE_RESET_HOOK(&game::ScratchAttackerLease::Internal_Reset)
