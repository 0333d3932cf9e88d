#pragma once

#include "ui_holders/UI_StageUnlocked_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GameManager;
class StageSkill;

// The new chapter: its number, description and the stage skills it unlocks, each with its details on a tap; the
// first chapters' one-time analytics.
class UI_StageUnlocked : public UI_StageUnlocked_Generated {
public:
    std::vector<std::shared_ptr<StageSkill>> mLockedSkills;

    void Init() override;
    // RefreshGroups::kStageUnlocked_Skill_Info_Show: a text that does not parse or lies outside the list is ignored.
    void OnSkillInfoEvent(const std::string& argument);

    static void Reflect(engine::TypeBuilder<UI_StageUnlocked>& t);

private:
    void CloseWindow();

    GameManager* mGm_ = nullptr;
    int mIndex_ = 0;
    bool closing_ = false;
};

}  // namespace game
