#pragma once

#include "ui_holders/UI_ProvingGround_Main_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/ProvingGround_Level_ItemSAComponent.h"
#include "ui/WindowNames.h"

#include <vector>

namespace game {

// The proving-ground tower: eight floor cells around the player's next floor, and the start control that opens
// the next floor's briefing (hidden once every floor is done).
class UI_ProvingGround_Main : public UI_ProvingGround_Main_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_ProvingGround_Main;
    static constexpr const char* kBriefing = WindowNames::kUI_ProvingGround_LevelInfo;

    int mCurrentFloors_ = 1;
    bool mIsExceed_ = false;

    void Init() override;

    const std::vector<ProvingGround_Level_ItemSAComponent*>& Cells() const { return cells_; }

    static void Reflect(engine::TypeBuilder<UI_ProvingGround_Main>& t) { t.Base<UI_WindowBase>(); }

private:
    void BuildTower(int floorCount);
    void OpenBriefing();
    void CloseWindow();

    std::vector<ProvingGround_Level_ItemSAComponent*> cells_;
};

}  // namespace game
