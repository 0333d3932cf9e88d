#pragma once

#include "platform/engine/ScriptableObject.h"

namespace game {

// Base of a data-table table as the level editor stores it.
class IDataTypeElement : public engine::ScriptableObject {};

}  // namespace game
