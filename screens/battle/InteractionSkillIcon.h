#pragma once

#include "platform/ui/Image.h"

namespace game {

// Shows the icon of interaction skill `skillId` on `icon` when it arrives (dropped when the image is gone).
void ShowInteractionSkillIcon(engine::Image* icon, int skillId);

}  // namespace game
