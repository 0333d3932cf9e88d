#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class StageSkill;
class GameRunningData;

// One icon of a list of the battle's skills: a tap on it fires the list's refresh-event group with its index.
class SkillIconCell : public engine::Behaviour {
public:
    int mIndex = -1;
    engine::Ref<engine::Image> Icon_Skill;
    engine::Ref<engine::GameObject> Bg_SkillPlus;

    void Show(const std::shared_ptr<StageSkill>& skill);

protected:
    explicit SkillIconCell(const char* group) : group_(group) {}
    void Awake() override;

private:
    const char* group_;
};

// Fills the list from its template cell: the template is the first cell, copies under its parent the others;
// with no skill the template goes and `noSkill` shows.
template <class Cell>
void BuildSkillCells(engine::Transform* templ, engine::GameObject* noSkill,
                     const std::vector<std::shared_ptr<StageSkill>>& skills);

// The detail panel (by default "Pause_Item_Desc") below `window`: the skill's name, show text 71, description and
// icon.
void ShowSkillDetail(engine::Transform* window, const StageSkill& skill, const GameRunningData& model,
                     const char* panelName = nullptr);
// The panel's own button closes it.
void WireSkillDetailClose(engine::Transform* window, const char* panelName = nullptr);
// A PvP skill slot's icon: the icon of table 15's row `skillId`.
void ShowStageSkillIcon(engine::Image* icon, int skillId);

}  // namespace game
