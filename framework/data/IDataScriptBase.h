#pragma once

#include "platform/engine/DataAsset.h"

namespace game {

// Base of a data-table row as the level editor stores it.
class IDataScriptBase : public engine::DataAsset {};

}  // namespace game
