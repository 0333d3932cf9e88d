#pragma once

#include "bullets/AttackerAndAttackable.h"

namespace game {

// A scoped loan of a scratch attacker for damage dealt outside a bullet (explosions, reflected and contact
// damage). The first loan gets the controller's shared attacker (`GameManager::mDynamicAAAObj_`, made here
// when nobody made it); a loan taken while that one is in use (an explosion set off by a hit that a loaned
// attacker deals) gets a spare, so nobody resets an attacker another caller is still filling or passing on.
// Each loan starts reset. Keep a loan within one call: it is not meant to live across frames.
class ScratchAttackerLease {
public:
    ScratchAttackerLease();
    ~ScratchAttackerLease();
    ScratchAttackerLease(const ScratchAttackerLease&) = delete;
    ScratchAttackerLease& operator=(const ScratchAttackerLease&) = delete;

    AttackerAndAttackable* get() const { return attacker_; }
    AttackerAndAttackable* operator->() const { return attacker_; }
    // False only when loans nest absurdly deep (a cycle in the data); the caller then deals no hit.
    explicit operator bool() const { return attacker_ != nullptr; }

    // How many loans are out now.
    static int ActiveCount();
    static void Internal_Reset();

private:
    int slot_ = -1;
    AttackerAndAttackable* attacker_ = nullptr;
};

}  // namespace game
