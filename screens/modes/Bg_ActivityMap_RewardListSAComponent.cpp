#include "screens/modes/Bg_ActivityMap_RewardListSAComponent.h"

#include <charconv>

namespace game {}  // namespace game
