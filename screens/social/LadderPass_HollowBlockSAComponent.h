#pragma once

#include "ui_holders/LadderPass_HollowBlockSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// One block of the win-count pass's progress row: hollow, and solid once the win it stands for is counted.
class LadderPass_HollowBlockSAComponent : public LadderPass_HollowBlockSAComponent_Generated {
public:
    void SetShow(bool solid);
    bool IsSolid() const;
    static void Reflect(engine::TypeBuilder<LadderPass_HollowBlockSAComponent>& t);
};

}  // namespace game
