#pragma once

#include "platform/engine/Vector3.h"

namespace game {

// The module-unlock pop-up ("UI_Main_SkillEquip_Unlock"), opened by the main menu's announcement queue: given the
// module and where its icon flies. A window without this interface is just opened.
class IUI_Main_SkillEquip_Unlock {
public:
    virtual ~IUI_Main_SkillEquip_Unlock() = default;

    virtual void setUnlockModule(int module) = 0;
    virtual void SetFlyPos(engine::Vector3 position) = 0;
};

}  // namespace game
