/*
 * Fills the proving-ground tower once, in Init, from the game manager's floor counts. Init settles
 * mCurrentFloors_ first, because BuildTower picks its floors from it and each cell compares itself
 * with it. The same step decides mIsExceed_, which hides the start control and makes OpenBriefing
 * refuse.
 */
#include "screens/modes/UI_ProvingGround_Main.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/records/StageData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/ScreenControls.h"
#include "screens/modes/ProvingGroundRules.h"
#include "screens/modes/ProvingGround_Level_ItemSAComponent.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

ENGINE_REGISTER_TYPE(game::UI_ProvingGround_Main)

namespace game {

void UI_ProvingGround_Main::Init() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (NimboSdk::Instance().HasNotch() && Text_Title) {
        engine::Vector3 p = Text_Title->transform()->localPosition();
        p.y -= gm->mNotchAdaptY_;
        Text_Title->transform()->SetLocalPosition(p);
    }
    const int floorCount = gm->mHonorRoadAllLevelCount_;
    mCurrentFloors_ = gm->GetHonorRoadCompleteLevelNum();
    // Past the last floor the number is held at the top one: with 50 floors, 51 becomes 50 and
    // sets mIsExceed_, while 50 itself still leaves a floor to start.
    if (mCurrentFloors_ > floorCount) {
        mIsExceed_ = true;
        mCurrentFloors_ = floorCount;
    }
    BuildTower(floorCount);
    if (Text) Text->SetText(ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text.get()), mCurrentFloors_));
    if (mIsExceed_) {
        UI_WindowBase::SetShown(Text_ComingSoon2, true);
        UI_WindowBase::SetShown(Btn_Start, false);
    }
    if (Btn_Start) Btn_Start->onClick().AddListener([this] { OpenBriefing(); });
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_ProvingGround_Main::BuildTower(int floorCount) {
    if (!ProvingGround_Level_Item) return;
    engine::GameObject* prototype = ProvingGround_Level_Item->gameObject();
    // The prototype stays hidden as the source of the clones, so each clone has to be switched on
    // by itself.
    prototype->SetActive(false);
    const GameRunningData* model = LiveRunningData();
    for (const int floor : ProvingGround::TowerFloors(mCurrentFloors_)) {
        // Odd floors stand in the right column and even ones in the left, so floor 7 goes right
        // and 8 left. An unbound column falls back to the prototype's own parent.
        const auto& column = floor % 2 != 0 ? Level_List_R : Level_List_L;
        engine::Transform* parent = column ? column.get() : prototype->transform()->parent();
        engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
        if (!clone) continue;
        clone->SetName("item_" + std::to_string(floor));
        clone->SetActive(true);
        auto* cell = clone->GetComponent<ProvingGround_Level_ItemSAComponent>();
        if (!cell) continue;
        cell->Show(floor, mCurrentFloors_, floorCount);
        // Floors count from 1 but the records are asked for from 0: floor 1 reads record 0.
        // Without a record the cell is still kept, only without this icon.
        if (const StageData* record = model ? model->GetHonorRoadStageData(floor - 1) : nullptr)
            cell->LoadHRIconAsync(record->mHonorRoadLevelShowSpritePath_);
        cells_.push_back(cell);
    }
}

void UI_ProvingGround_Main::OpenBriefing() {
    UI_Manager* ui = UI_Manager::GetInstance();
    // A second tap before the briefing covers the tower opens no second one.
    if (mIsExceed_ || !ui || ui->IsWindowExist(kBriefing)) return;
    ui->CreateAndAddWindowByName<UI_WindowBase>(kBriefing, WidgetSupport::kPopUp,
                                                UI_Manager::UIAddType::eSuperposition);
}

void UI_ProvingGround_Main::CloseWindow() {
    CloseRefusingClicks();
}

}  // namespace game
