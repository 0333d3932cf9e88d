/*
 * Fills one row of the idle window, for the main stage or for the proving ground. InitData
 * switches the widgets of the two kinds on and off by type, then calls the matching show method,
 * which writes the texts and wires the go-to button. Each call adds another button listener, and a
 * proving-ground call also clones further icons, so a row is to be filled once.
 */
#include "screens/modes/Plane_TimeBonus_Item_StageSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Object.h"
#include "screens/ScreenControls.h"
#include "screens/modes/Icon_Stage_TimeBonusSAComponent.h"
#include "screens/modes/ProvingGroundRules.h"
#include "screens/modes/TimeCollect.h"
#include "screens/modes/UI_ProvingGround_Main.h"
#include "screens/modes/UI_TimeReward.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

void Plane_TimeBonus_Item_StageSAComponent::InitData(int type, bool unlock) {
    mType_ = type;
    mUnlock_ = unlock;
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    // Any type other than kProvingGround is shown as the main stage.
    const bool tower = type == kProvingGround;
    UI_WindowBase::SetShown(MainStage.get(), !tower);
    UI_WindowBase::SetShown(PGStage.get(), tower);
    UI_WindowBase::SetShown(Bg_Unlocked.get(), unlock);
    // The casts give the three widget types one common pointer type, which the braced list needs.
    for (engine::Component* c :
         {static_cast<engine::Component*>(Bg_Locked.get()), static_cast<engine::Component*>(Icon_Lock.get()),
          static_cast<engine::Component*>(Text_Locked_Stage.get())})
        UI_WindowBase::SetShown(c, !unlock);
    UI_WindowBase::SetShown(Text_Stage_Level.get(), !tower);
    UI_WindowBase::SetShown(Text_PG_Level.get(), tower);
    UI_WindowBase::SetShown(Icon_Stage_TimeBonus.get(), !tower);
    if (tower)
        ShowProvingGround(*gm, *model);
    else
        ShowMainStage(*model);
}

void Plane_TimeBonus_Item_StageSAComponent::ShowMainStage(GameRunningData& model) {
    // The row names the stage after mAchieveStage_. With 20 stages and a value of 20, stage
    // becomes 21, is put back to 20 with wave 10, and the button is hidden.
    int stage = model.mAchieveStage_ + 1;
    int wave = model.mAchieveWave_;
    const int stages = model.GetAllStagesCount();
    if (stage > stages) {
        stage = stages;
        wave = 10;
        UI_WindowBase::SetShown(Btn_GoTo.get(), false);
    }
    std::string format = WidgetSupport::LabelFormat(Text_Stage_Level.get());
    format = ScreenControls::FormatText(format, std::to_string(stage));
    // The stage is already filled in; a remaining {1} is replaced by hand. For wave 7, "4-{1}"
    // becomes "4-7", and a format without {1} stays as it is.
    if (const auto at = format.find("{1}"); at != std::string::npos) format.replace(at, 3, std::to_string(wave));
    WidgetSupport::SetText(Text_Stage_Level.get(), format);
    if (Icon_Stage_TimeBonus)
        WidgetSupport::SetText(Icon_Stage_TimeBonus->Text_Stage_TimeBonus.get(),
                               TimeCollect::RateText(model.GetTimeCollecGoldVal()));
    if (Btn_GoTo) Btn_GoTo->onClick().AddListener([] { CloseIdleWindow(); });
}

// The tower's floors as the idle bonus of each material; shown only, the claim does not add it.
void Plane_TimeBonus_Item_StageSAComponent::ShowProvingGround(GameManager& gm, GameRunningData& model) {
    const int floors = gm.mHonorRoadCompleteLevelNum_;
    WidgetSupport::SetText(
        Text_PG_Level.get(),
        ScreenControls::FormatText(WidgetSupport::LabelFormat(Text_PG_Level.get()), std::to_string(floors)));
    // Only a locked row needs the required level, as InitData hides this label when the row is
    // unlocked.
    if (!mUnlock_)
        WidgetSupport::SetText(Text_Locked_Stage.get(),
                               ScreenControls::FormatText(WidgetSupport::LabelFormat(Text_Locked_Stage.get()),
                                                          std::to_string(GameManager::UL_HonorRoad)));
    if (Icon_Stage_TimeBonus && Bg_Stage_Bonus) {
        for (std::size_t i = 0; i < ProvingGround::kIdleBonusRows.size(); ++i) {
            engine::GameObject* copy =
                engine::Object::Instantiate(Icon_Stage_TimeBonus->gameObject(), Bg_Stage_Bonus->transform());
            // InitData has hidden the template for this kind, and a clone starts with the same
            // inactive state.
            copy->SetActive(true);
            auto* icon = copy->GetComponent<Icon_Stage_TimeBonusSAComponent>();
            if (!icon) continue;
            // The index selects both the item row and its share. For 120 floors, 120 / 50 gives 2
            // and 12 % 5 gives 2, so materials 0 and 1 show 300% and materials 2 to 4 show 200%.
            const int percent = ProvingGround::IdleBonusPercent(floors, static_cast<int>(i));
            WidgetSupport::SetText(icon->Text_Stage_TimeBonus.get(), fmt::format("{}%", percent));
            // The callback keeps this reference and tests it, so a sprite that arrives after the
            // icon is gone is dropped.
            const engine::Ref<engine::Image> image = icon->SrcType;
            // If no item can be created, the icon keeps the template's picture and still shows its
            // percentage.
            if (const auto item = model.CreateBaseItem(ItemTable::kItem, ProvingGround::kIdleBonusRows[i], 1, 0, 0))
                item->GetIcon([image](engine::Sprite* sprite) {
                    if (image && sprite) image->SetSprite(engine::Ref<engine::Sprite>(sprite));
                });
            mBonusIcons.emplace_back(icon);
        }
    }
    const bool more = floors <= gm.mHonorRoadAllLevelCount_;
    UI_WindowBase::SetShown(Btn_GoTo.get(), more && mUnlock_);
    if (Btn_GoTo)
        Btn_GoTo->onClick().AddListener([] {
            // The idle window is removed first, then the tower window opens in the same pop-up
            // layer.
            CloseIdleWindow();
            OpenWindow(UI_ProvingGround_Main::kName, WidgetSupport::kPopUp);
        });
}

// Static, so the button callbacks hold no pointer to this row, which belongs to the window being
// closed.
void Plane_TimeBonus_Item_StageSAComponent::CloseIdleWindow() {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WidgetSupport::kPopUp, UI_TimeReward::kName, true);
}

ENGINE_REGISTER_TYPE(Plane_TimeBonus_Item_StageSAComponent);

}  // namespace game
