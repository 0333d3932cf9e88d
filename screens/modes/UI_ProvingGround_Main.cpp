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
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

ENGINE_REGISTER_TYPE(game::ProvingGround_Level_ItemSAComponent)
ENGINE_REGISTER_TYPE(game::UI_ProvingGround_Main)

namespace game {

void ProvingGround_Level_ItemSAComponent::Show(int floor, int current, int floorCount) {
    floor_ = floor;
    ScreenControls::SetShown(Img_Glow_Now, floor == current);
    ScreenControls::SetShown(Bg_Level_NowPoint, floor == current);
    const bool boss = floor % ProvingGround::kBonusEvery == 0;
    ScreenControls::SetShown(Img_Glow_Boss, boss);
    ScreenControls::SetShown(Bg_LevelBoss_Num, boss);
    ScreenControls::SetShown(Bg_LevelNormal_Num, !boss);
    ScreenControls::SetShown(Bg_Level_Complete, floor < current);
    ScreenControls::SetShown(Img_Level_Lock, floor > current);
    const bool top = floor == ProvingGround::TowerTop(current);
    ScreenControls::SetShown(LineL_1, floor % 2 != 0 && !top);
    ScreenControls::SetShown(LineR_2, floor % 2 == 0 && !top);
    if (Text_LevelNormal_Num) Text_LevelNormal_Num->SetText(std::to_string(floor));
    ScreenControls::SetShown(Text_ComingSoon, floor > floorCount);
}

void ProvingGround_Level_ItemSAComponent::LoadHRIconAsync(const std::string& iconPath) {
    // The tower may be closed before a picture arrives.
    const auto into = [](const engine::Ref<engine::Image>& image) {
        return [image](engine::Sprite* sprite) {
            if (!image || !sprite) return;
            image->SetSprite(engine::Ref<engine::Sprite>(sprite));
            image->SetNativeSize();
        };
    };
    BaseItemData::LoadSprite(iconPath, into(Bg_Level));
    BaseItemData::LoadSprite(iconPath, into(Bg_Level_Complete));
}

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
    if (mCurrentFloors_ > floorCount) {
        mIsExceed_ = true;
        mCurrentFloors_ = floorCount;
    }
    BuildTower(floorCount);
    if (Text) Text->SetText(ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text.get()), mCurrentFloors_));
    if (mIsExceed_) {
        ScreenControls::SetShown(Text_ComingSoon2, true);
        ScreenControls::SetShown(Btn_Start, false);
    }
    if (Btn_Start) Btn_Start->onClick().AddListener([this] { OpenBriefing(); });
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_ProvingGround_Main::BuildTower(int floorCount) {
    if (!ProvingGround_Level_Item) return;
    engine::GameObject* prototype = ProvingGround_Level_Item->gameObject();
    prototype->SetActive(false);
    const GameRunningData* model = LiveRunningData();
    for (const int floor : ProvingGround::TowerFloors(mCurrentFloors_)) {
        const auto& column = floor % 2 != 0 ? Level_List_R : Level_List_L;
        engine::Transform* parent = column ? column.get() : prototype->transform()->parent();
        engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
        if (!clone) continue;
        clone->SetName("item_" + std::to_string(floor));
        clone->SetActive(true);
        auto* cell = clone->GetComponent<ProvingGround_Level_ItemSAComponent>();
        if (!cell) continue;
        cell->Show(floor, mCurrentFloors_, floorCount);
        if (const StageData* record = model ? model->GetHonorRoadStageData(floor - 1) : nullptr)
            cell->LoadHRIconAsync(record->mHonorRoadLevelShowSpritePath_);
        cells_.push_back(cell);
    }
}

void UI_ProvingGround_Main::OpenBriefing() {
    UI_Manager* ui = UI_Manager::GetInstance();
    // A second tap before the briefing covers the tower opens no second one.
    if (mIsExceed_ || !ui || ui->IsWindowExist(kBriefing)) return;
    ui->CreateAndAddWindowByName<UI_WindowBase>(kBriefing, "PopUp", UI_Manager::UIAddType::eSuperposition);
}

void UI_ProvingGround_Main::CloseWindow() {
    CloseRefusingClicks();
}

}  // namespace game
