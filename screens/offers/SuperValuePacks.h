#pragma once

#include "screens/links/OfferWindows.h"

namespace game {

namespace SuperValuePacks {

const KAC* PackOf(bool small);

}  // namespace SuperValuePacks

}  // namespace game
