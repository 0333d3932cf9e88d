#pragma once

namespace game {

// A PvP skill pickup ("ScenePrefab/BattleSceneShow/PvpSkillItem"): the left (0) or right (1) one of a pair,
// carrying a self skill or an attack skill; false when it carries nothing.
class IPvpSkillItem {
public:
    virtual ~IPvpSkillItem() = default;

    virtual bool Init(int leftAndRight, bool isAttackSkill) = 0;
};

}  // namespace game
