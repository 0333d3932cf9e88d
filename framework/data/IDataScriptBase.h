#pragma once

#include "platform/engine/ScriptableObject.h"

namespace game {

// Base of a data-table row as the level editor stores it.
class IDataScriptBase : public engine::ScriptableObject {};

}  // namespace game
