#pragma once

#include "ui_holders/UI_Tips_MySkill_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GameManager;
class StageSkill;

// The skills held in the running battle, one icon a gain, with one skill's details on a touch. The expedition
// variant lists the expedition's skills, the two equipped skill items' skills first.
class UI_Tips_MySkill : public UI_Tips_MySkill_Generated {
public:
    void SetExpeditionType() { mIsExpedition_ = true; }
    void Init() override;
    // RefreshGroups::kTip_MySkills_Skill_Info_Show: a text that is not a number reads as 0; an index outside the list
    // does nothing.
    void OnSkillInfoEvent(const std::string& argument);
    const std::vector<int>& SkillTypes() const { return mGettedSkillTypeList; }

    static void Reflect(engine::TypeBuilder<UI_Tips_MySkill>& t);

protected:
    void OnDestroy() override;

private:
    void Leave();
    std::shared_ptr<StageSkill> SkillOf(int type) const;

    GameManager* gm_ = nullptr;
    bool mIsExpedition_ = false;
    bool left_ = false;
    std::vector<int> mGettedSkillTypeList;
};

}  // namespace game
