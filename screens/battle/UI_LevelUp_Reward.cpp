/*
 * Writes a rank into two labels and closes through its button, the back key having no handler.
 */
#include "screens/battle/UI_LevelUp_Reward.h"

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"

#include <string>

namespace game {

namespace {

constexpr int kRankUpSortingOrder = 101;

}  // namespace

void UI_LevelUp_Reward::Init() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kRankUpSortingOrder);
    RegisterBackKey(nullptr);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { SimulateClick(); });
}

void UI_LevelUp_Reward::InitWithData(int rankLevel) {
    // The label's current text serves as the format and the result overwrites it, so a window is
    // meant to be filled once.
    if (Text_TMP_Level_T) Text_TMP_Level_T->SetText(ScreenControls::FormatOne(Text_TMP_Level_T->text(), rankLevel));
    if (Text_TMP_Level) Text_TMP_Level->SetText(std::to_string(rankLevel));
}

void UI_LevelUp_Reward::SimulateClick() {
    // Removal through the manager is tried first; the object is destroyed directly if there is no
    // manager or the removal returns false.
    if (UI_Manager* ui = UI_Manager::GetInstance(); !ui || !ui->RemoveWindowByObj(gameObject(), true))
        engine::Object::Destroy(gameObject());
}

void UI_LevelUp_Reward::Reflect(engine::TypeBuilder<UI_LevelUp_Reward>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_LevelUp_Reward);

}  // namespace game
