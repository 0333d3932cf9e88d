#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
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

}  // namespace game
