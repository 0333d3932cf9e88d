// The show-text table and the toasts the screens raise through the model.
#include "framework/localisation/Localizer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <exception>

namespace game {

namespace {

constexpr int kShortOfGold = 4;
constexpr int kShortOfDiamonds = 7;

bool IsTutoring() {
    return UI_TutorManager::IsInstantiated() && UI_TutorManager::GetInstance()->IsTutoring();
}

void Toast(const std::string& text) {
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (!ui) return;
    if (auto* tips = ui->CreateAndAddWindowByName<UI_Tips_Common>("UI_Tips_Common", "TopMost",
                                                                  UI_Manager::UIAddType::eSuperposition))
        tips->SetTipsText(text);
}

bool OpenShop(const char* window) {
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    return ui &&
           ui->CreateAndAddWindowByName<engine::GameObject>(window, "PopUp", UI_Manager::UIAddType::eSuperposition);
}

}  // namespace

std::string GameRunningData::GetShowText(int row) const {
    const std::string fallback = "Show_Text_" + std::to_string(row);
    const GameRunState* run = IModelHost::State();
    if (!run || !run->GetVornEditorData()) return Localizer::Get(fallback);
    try {
        const auto key = run->GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_Text, row,
                                                              VornGameDataId::GD_ID_Text_Text_Show_String);
        return Localizer::Get(key);
    } catch (const std::exception&) {
        return Localizer::Get(fallback);
    }
}

bool GameRunningData::ShowTips(int row, bool canCheckPopGoldDiamond, const std::string& comeFrom) {
    (void)comeFrom;
    if (IsTutoring()) return false;
    Toast(GetShowText(row));
    if (!canCheckPopGoldDiamond) return false;
    if (row == kShortOfGold) return OpenShop("UI_LackShop_Coin");
    if (row == kShortOfDiamonds) return OpenShop("UI_LackShop_Gem");
    return false;
}

void GameRunningData::ShowTips(const std::string& text, bool forceShow) {
    if (forceShow && !text.empty() && !IsTutoring()) Toast(text);
}

}  // namespace game
