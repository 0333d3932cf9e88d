/*
 * Gives PvpAttackSkillIcon a component type of its own; all behaviour is inherited and Reflect
 * adds nothing.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/battle/PvpAttackSkillIcon.h"

namespace game {

class Bg_Skill_Atk_1PSAComponent : public PvpAttackSkillIcon {
public:
    static void Reflect(engine::TypeBuilder<Bg_Skill_Atk_1PSAComponent>&) {}
};

}  // namespace game
