#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace game {

// The opponent's skill slot on the PvP overlay.
class Bg_Skill_Item1_2pSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon_Skill;
    void OnInit(int skillId);
    static void Reflect(engine::TypeBuilder<Bg_Skill_Item1_2pSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
