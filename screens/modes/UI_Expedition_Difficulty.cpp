/*
 * Builds one toggle box per entry of the manager's difficulty map and turns the chosen one into a
 * started expedition. A box that turns on calls SelectDifficulty, which fills the two
 * recommendation labels and stores the index that Enter reads later. The completion flags live in
 * the GameManager's map, not in the window, so Enter looks them up there again before it starts
 * anything. Init has to run first, because it takes the label formats and wires the toggles and
 * buttons.
 */
#include "screens/modes/UI_Expedition_Difficulty.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/ItemDataView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/chests/UI_Expedition_OpenChest.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/Difficulty_ItemSAComponent.h"
#include "screens/modes/ExpeditionShared.h"
#include "screens/modes/UI_Expedition_Main.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

void UI_Expedition_Difficulty::Init() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    UI_WindowBase::SetShown(Difficulty_Item.get(), false);
    // Both formats must be taken before the first SelectDifficulty, which writes its filled text
    // into these same labels.
    mNeedAtk = WidgetSupport::LabelFormat(Text_NeedAtk.get());
    mNeedHp = WidgetSupport::LabelFormat(Text_NeedHp.get());
    // The pointer leads straight into the manager's map, so seeding an empty one here also gives
    // Enter its three open entries, 0 to 2.
    mDifficultyCompleteDic = &gm->mdiffDifficultDic_;
    if (mDifficultyCompleteDic->empty())
        for (int d = 0; d < static_cast<int>(kPowerOffsets.size()); ++d) (*mDifficultyCompleteDic)[d] = false;

    engine::Transform* parent = Difficulty_Item ? Difficulty_Item->transform()->parent() : nullptr;
    auto* group = parent ? parent->gameObject()->GetComponent<engine::ToggleGroup>() : nullptr;
    std::vector<engine::Toggle*> toggles;
    for (const auto& [difficulty, completed] : *mDifficultyCompleteDic) {
        if (!Difficulty_Item) break;
        engine::GameObject* copy = engine::Object::Instantiate(Difficulty_Item->gameObject(), parent);
        auto* item = copy ? copy->GetComponent<Difficulty_ItemSAComponent>() : nullptr;
        if (!item) continue;
        copy->SetActive(true);
        item->OnInit(difficulty, completed);
        auto* toggle = copy->GetComponent<engine::Toggle>();
        if (toggle) {
            if (group) toggle->SetGroup(group);
            toggle->SetInteractable(!completed);
            // Reacts only to turning on, so a box that goes off when another is chosen does not
            // overwrite the stored index.
            toggle->onValueChanged().AddListener([this, d = difficulty](bool on) {
                if (on) SelectDifficulty(d);
            });
        }
        toggles.push_back(toggle);
        mItemList.push_back(item);
    }

    // A completed box shows the difficult row's recommendation; the first box still open is selected.
    std::size_t i = 0;
    // The map runs in ascending key order. With 0 completed and 1 open, the first pass selects 2,
    // the second selects 1 and stops. With all completed, 2 stays selected and Enter refuses it.
    for (const auto& [difficulty, completed] : *mDifficultyCompleteDic) {
        if (completed) {
            SelectDifficulty(2);
        } else {
            engine::Toggle* toggle = i < toggles.size() ? toggles[i] : nullptr;
            // Turning the toggle on reaches SelectDifficulty through the listener. One that is
            // already on would report no change, so that case calls it directly, as does a missing
            // toggle.
            if (toggle && !toggle->isOn())
                toggle->SetIsOn(true);
            else
                SelectDifficulty(difficulty);
            break;
        }
        ++i;
    }

    if (Btn_Enter) Btn_Enter->onClick().AddListener([this] { Enter(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseRefusingClicks(); });
    RegisterBackKey([this] { CloseRefusingClicks(); });
    if (gm->IsCompleteAllExpedition()) {
        UI_WindowBase::SetShown(Enter_Disable.get(), true);
        if (Btn_Enter) Btn_Enter->SetInteractable(false);
    }
}

void UI_Expedition_Difficulty::SelectDifficulty(int difficulty) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // An index outside the table gets offset 0. With a reference of 5000, difficulty 1 looks up
    // the row for 6000.
    const int offset = difficulty >= 0 && difficulty < static_cast<int>(kPowerOffsets.size())
                           ? kPowerOffsets[static_cast<std::size_t>(difficulty)]
                           : 0;
    if (const ExpeditionAutoDifficultyData* row =
            model->GetExpeditionAutoDifficultyIndexNumByAtk(gm->mCurrentMaxAtkByTimes_ + offset)) {
        WidgetSupport::SetText(Text_NeedAtk.get(), FillFormat(mNeedAtk, std::to_string(row->mRecommendAtk_)));
        WidgetSupport::SetText(Text_NeedHp.get(), FillFormat(mNeedHp, std::to_string(row->mRecommendHp_)));
    } else {
        engine::Log::Warning("UI_Expedition_Difficulty: no strength step for the recommendation");
    }
    // Stored even when no row was found: the labels then keep their old text, but Enter can still
    // go ahead.
    mCurrentDifficultyIndex = difficulty;
}

void UI_Expedition_Difficulty::Enter() {
    GameManager* gm = LiveGameManager();
    // entered_ is set once and not reset here, so a second click while the window is closing
    // cannot start the run twice.
    if (!gm || entered_ || gm->IsCompleteAllExpedition()) return;
    // A difficulty that is absent from the map is refused just like a completed one.
    if (const auto it = gm->mdiffDifficultDic_.find(mCurrentDifficultyIndex);
        it == gm->mdiffDifficultDic_.end() || it->second)
        return;
    entered_ = true;
    gm->SaveExpeditionModeReviveState(gm->mArchiveData_.get(), true, false);
    if (auto* map = WindowLink<IUI_Expedition_Main>(WidgetSupport::OpenPopUpObject(UI_Expedition_Main::kName), kName,
                                                    "SetActivityEndTime"))
        map->SetActivityEndTime(mActivityEndTime, true);
    gm->mCurrentDifficult_ = mCurrentDifficultyIndex;
    Close(true);
    NimboSdk::Instance().TrackEvent(kStartEvents[static_cast<std::size_t>(mCurrentDifficultyIndex)], "");
}

ENGINE_REGISTER_TYPE(UI_Expedition_Difficulty);

}  // namespace game
