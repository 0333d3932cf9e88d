#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace game {

// The player's skill slot on the PvP overlay, whose mask the HUD moves.
class Bg_Skill_Item1_1pSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ImgMask;
    engine::Ref<engine::Image> Icon_Skill;
    void OnInit(int skillId);
    static void Reflect(engine::TypeBuilder<Bg_Skill_Item1_1pSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
