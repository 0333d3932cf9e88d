#pragma once

#include "screens/social/LadderPass_HollowBlockSAComponent.h"

namespace game {

// The pass window's progress block: the menu's block on the window's template.
class PB_LadderPass_HollowBlockSAComponent : public LadderPass_HollowBlockSAComponent {
public:
    static void Reflect(engine::TypeBuilder<PB_LadderPass_HollowBlockSAComponent>& t);
};

}  // namespace game
