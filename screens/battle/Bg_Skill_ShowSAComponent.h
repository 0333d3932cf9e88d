#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace game {

// A skill shown on the overlay's skill card, gained (a stage skill) or thrown (an interaction skill).
class Bg_Skill_ShowSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ImgMask;
    engine::Ref<engine::GameObject> ImgMask_Atk;
    engine::Ref<engine::Image> Icon_Skill;
    engine::Ref<engine::GameObject> Bg_Gain_Skill_Box;
    engine::Ref<engine::GameObject> Bg_Atk_Skill_Box;

    void OnInit(bool isSelfSkill, int skillId);
    static void Reflect(engine::TypeBuilder<Bg_Skill_ShowSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
