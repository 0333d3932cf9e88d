#pragma once

#include "platform/engine/DataAsset.h"

namespace game {

// Base of a data-table table as the level editor stores it.
class IDataTypeElement : public engine::DataAsset {};

}  // namespace game
