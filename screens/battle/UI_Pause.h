#pragma once

#include "ui_holders/UI_Pause_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <string>

namespace game {

class GameManager;

// The pause window: the battle's time eased to 0 while it is open, the battle settings (taking effect at once,
// written when it closes) and the skills gained in this battle. Its menu button leads to the quit confirmation.
class UI_Pause : public UI_Pause_Generated {
public:
    void Init() override;
    // The gained skill at `index` in the detail panel; nothing when the model holds none of that type.
    void ShowSkillInfo(int index);
    // The RefreshGroups::kPause_Skill_Info_Show argument: a decimal index inside the list opens the panel, anything
    // else not.
    void OnSkillInfoEvent(const std::string& argument);

    static void Reflect(engine::TypeBuilder<UI_Pause>& t);

protected:
    void OnDestroy() override;

private:
    void Leave();
    void RefreshQuality();
    void BuildSkills();

    GameManager* gm_ = nullptr;
    bool NeedShowPauseUIWhenLoseFocusBak_ = false;
    bool left_ = false;
};

}  // namespace game
