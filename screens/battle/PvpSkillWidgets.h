#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace game {

// An attack skill's icon on the PvP overlay: the interaction skill of the given row, its icon once its assets
// are ready. A row the model holds no skill of leaves the icon as it was.
class PvpAttackSkillIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon_Skill;
    engine::Ref<engine::GameObject> Bg_Skill_Box;
    int mSkillId_ = -1;

    void OnInit(int skillId);

protected:
    void Awake() override;
};

class Bg_Skill_Atk_1PSAComponent : public PvpAttackSkillIcon {
public:
    static void Reflect(engine::TypeBuilder<Bg_Skill_Atk_1PSAComponent>&) {}
};

class Bg_Skill_Atk_2PSAComponent : public PvpAttackSkillIcon {
public:
    static void Reflect(engine::TypeBuilder<Bg_Skill_Atk_2PSAComponent>&) {}
};

class Bg_Skill_Atk_TipsSAComponent : public PvpAttackSkillIcon {
public:
    static void Reflect(engine::TypeBuilder<Bg_Skill_Atk_TipsSAComponent>&) {}
};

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

// Shows the icon of interaction skill `skillId` on `icon` when it arrives (dropped when the image is gone).
void ShowInteractionSkillIcon(engine::Image* icon, int skillId);

}  // namespace game
