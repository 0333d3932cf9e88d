/*
 * Offers a locked chest two ways forward: finish it for diamonds or put it in the queue. Bind
 * wires the widgets and a listener that watches the slot, Draw works out the price, and UnlockNow
 * later spends that same stored price. RefreshQueue chooses the visible holder from the live
 * model, so it has to run again after anything that changes the queue mark.
 */
#include "screens/chests/Chest_QueueSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestSlot.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Chest_QueueSAComponent::Bind(const char* holder) {
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_UnlockNow, "Btn_UnlockNow", "Btn_UnlockNow", "Button");
    bind(Text_TMP_GemNum, "Text_TMP_GemNum", "Btn_UnlockNow/Text_TMP_GemNum", "Text");
    bind(NoToken, "NoToken", "NoToken", "GameObject");
    bind(Btn_BuyToken, "Btn_BuyToken", "NoToken/Btn_BuyToken", "Button");
    bind(TokenHolder, "TokenHolder", "TokenHolder", "GameObject");
    bind(Btn_Queue, "Btn_Queue", "TokenHolder/Btn_Queue", "Button");
    bind(TokenHolder_Queued, "TokenHolder_Queued", "TokenHolder_Queued", "GameObject");
    if (Btn_UnlockNow) Btn_UnlockNow->onClick().AddListener([this] { UnlockNow(); });
    if (Btn_Queue) Btn_Queue->onClick().AddListener([this] { Queue(); });
    if (Btn_BuyToken)
        Btn_BuyToken->onClick().AddListener([this] {
            OpenPass();
            Exit();
        });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // The slot is looked up again on each state event. If its chest is gone or no
                // longer locked, both offers are void and the panel closes.
                const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
                if (!box || box->mState_ != TimeLimitBoxState::eLocked) Exit();
            },
            RefreshGroups::kChestBox_RefreshBoxState);
}

void Chest_QueueSAComponent::Draw() {
    if (!mBoxData) return;
    // The full time, not what is left of the running chest.
    mOpenCost = ChestSlot::FinishNowPrice(mBoxData->mCostTime_, mBoxData->mCostDiamond_);
    WidgetSupport::SetText(Text_TMP_GemNum.get(), std::to_string(mOpenCost));
    RefreshQueue();
}

void Chest_QueueSAComponent::RefreshQueue() {
    const GameRunningData* model = LiveRunningData();
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    const bool pass = model && model->mHasPassToken_;
    const bool queued = box && box->mQueueTag_;
    // Exactly one holder shows: no pass, pass but not queued, or pass and queued. A missing model
    // counts as no pass, an empty slot as not queued.
    UI_WindowBase::SetShown(NoToken, !pass);
    UI_WindowBase::SetShown(TokenHolder, pass && !queued);
    UI_WindowBase::SetShown(TokenHolder_Queued, pass && queued);
}

void Chest_QueueSAComponent::UnlockNow() {
    // The slot is checked before the spending, so an empty slot costs nothing. When the diamonds
    // cannot be spent, the panel stays open.
    if (!ChestSlot::BoxAt(mPosIndex) || !SpendDiamonds(mOpenCost)) return;
    if (GameRunningData* model = LiveRunningData()) model->TimeLimitBoxTimingOver(mPosIndex);
    Exit();
}

void Chest_QueueSAComponent::Queue() {
    if (GameRunningData* model = LiveRunningData()) model->QueueTimeLimitBox(mPosIndex);
    // The panel stays open after queueing; this swaps the queue button for the queued mark.
    RefreshQueue();
}

ENGINE_REGISTER_TYPE(Chest_QueueSAComponent);

}  // namespace game
