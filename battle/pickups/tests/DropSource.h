#pragma once

#include "controller/links/IEnemy.h"
#include "platform/engine/Behaviour.h"

namespace pickuptest {

// A dead enemy as the kill drop reads it.
struct DropSource : engine::Behaviour, game::IEnemy {
    DropTraits traits;
    int GetHp() const override { return 0; }
    int GetMaxHp() const override { return 1; }
    void SetHp(int) override {}
    DropTraits GetDropTraits() const override { return traits; }
};

}  // namespace pickuptest
