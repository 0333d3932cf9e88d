/*
 * Draws one random quiz question and settles the cell from a single answer. Init either wires the
 * two buttons to Answer or, when no question can be had, starts the elite battle itself; both
 * paths end in CloseLater. mIsClick is the shared latch: once it is set, further answers do
 * nothing.
 */
#include "screens/modes/UI_Expedition_QA.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/ItemDataView.h"
#include "model/records/ExpeditionEventData.h"
#include "platform/engine/Log.h"
#include "screens/modes/ExpeditionShared.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <memory>

namespace game {

namespace {

using Event = ExpeditionEventType;

}  // namespace

void UI_Expedition_QA::Init() {
    mIsClick = false;
    GameRunningData* model = LiveRunningData();
    const ExpeditionEventData* quiz = model ? model->GetExpeditionEventData(static_cast<int>(Event::eFAQ)) : nullptr;
    const ExpeditionModeFAQData* question = quiz ? quiz->GetRandomExpeditionModeFAQData() : nullptr;
    // Registered before the question check, so the back key also works when there is no question.
    RegisterBackKey([this] { CloseRefusingClicks(); });
    if (!question) {
        // Without a question the cell is still played: as the elite battle a wrong answer would give.
        engine::Log::Warning("UI_Expedition_QA: the quiz has no questions; the cell plays as an elite battle");
        // Answer is public: with the latch set, a call to it cannot settle the cell a second time.
        mIsClick = true;
        if (GameManager* gm = LiveGameManager()) expedition::StartBattle(*gm, Event::eEliteBattle);
        StartCoroutine(CloseLater());
        return;
    }
    WidgetSupport::SetText(Text_Q.get(), Localizer::Get(question->mQuestion_));
    mAnswer = question->mAnswer_;
    if (Btn_True) Btn_True->onClick().AddListener([this] { Answer(true); });
    if (Btn_False) Btn_False->onClick().AddListener([this] { Answer(false); });
}

// The manager is tested before the latch is set, so a press without a live manager leaves the
// question open. The pressed side picks the icon pair and the match picks the icon: with mAnswer
// false, pressing false gives right = true and shows Icon_RightR.
void UI_Expedition_QA::Answer(bool pressedTrue) {
    GameManager* gm = LiveGameManager();
    if (mIsClick || !gm) return;
    mIsClick = true;
    const bool right = pressedTrue == mAnswer;
    if (pressedTrue)
        UI_WindowBase::SetShown((right ? Icon_RightT : Icon_WrongT).get(), true);
    else
        UI_WindowBase::SetShown((right ? Icon_RightR : Icon_WrongR).get(), true);
    if (right) {
        auto diamonds = ItemData::CreateDiamondItem(kRewardDiamonds);
        const std::shared_ptr<IBaseItemData> shown = std::make_shared<ItemDataView>(diamonds);
        if (auto* dialog = WidgetSupport::OpenPopUp<UI_GotItem>(WindowNames::kUI_GotItem))
            dialog->InitWithData(shown, true, "gem_ExpeditionQA");
        gm->DoPassLevelLogicByExpeditionMode();
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "expedition_QA", kRewardDiamonds, false);
    } else {
        expedition::StartBattle(*gm, Event::eEliteBattle);
    }
    StartCoroutine(CloseLater());
}

// The delay keeps the right or wrong icon in view before the window goes.
engine::Routine UI_Expedition_QA::CloseLater() {
    co_await engine::WaitForSeconds(kCloseDelay);
    Close(true);
}

ENGINE_REGISTER_TYPE(UI_Expedition_QA);

}  // namespace game
