#pragma once

#include "ui/ActionBase.h"
#include "ui/KindRegistry.h"

namespace game {

using ActionKindRegistry = KindRegistry<ActionBase>;

}  // namespace game

#define GAME_ACTION_CAT2(a, b) a##b
#define GAME_ACTION_CAT(a, b) GAME_ACTION_CAT2(a, b)
// Registers an action kind under its class name (in the kind's .cpp).
#define GAME_REGISTER_ACTION_KIND(K)                                                   \
    [[maybe_unused]] static const bool GAME_ACTION_CAT(gameActionKind_, __COUNTER__) = \
        ::game::ActionKindRegistry::Register<K>(#K)
