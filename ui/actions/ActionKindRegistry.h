/*
 * Instantiates KindRegistry for actions; the macro's fully qualified name works from any
 * namespace.
 */
#pragma once

#include "ui/KindRegistry.h"
#include "ui/actions/ActionBase.h"

namespace game {

using ActionKindRegistry = KindRegistry<ActionBase>;

}  // namespace game

#define GAME_REGISTER_ACTION_KIND(K) GAME_REGISTER_KIND(::game::ActionKindRegistry, K)
