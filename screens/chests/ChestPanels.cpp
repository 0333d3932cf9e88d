/*
 * Runs the chooser's panels for a chest: plain unlock, unlock with the pass, queue and finish-now.
 * Each panel's Bind extends the shared one with its own controls and click listeners, and Start
 * calls Bind before Draw, so drawing can rely on bound controls. Clicks act on the live model
 * through the slot index and mostly end in Exit, which raises the event that closes the chooser;
 * queueing stays open and redraws instead. The two panels that sell time keep their price in
 * mOpenCost and finish the chest only after the diamonds are spent.
 */
#include "screens/chests/ChestPanels.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestSlots.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <array>

namespace game {

namespace {

constexpr int kTipNoDiamonds = 7;

void OpenPass() {
    OpenWindow("UI_Token", "PopUp");
}

// Spends `price` diamonds for a finish-now; false, with tip 7, when they are too few.
bool SpendDiamonds(int price) {
    GameRunningData* model = LiveRunningData();
    if (!model) return false;
    // Checked before anything is consumed, so a refusal leaves the balance untouched.
    if (model->DiamondCount() < price) {
        model->ShowTips(kTipNoDiamonds, true, "");
        return false;
    }
    model->ConsumeStorageItem(ItemType::eDiamond, price, true, "gem_OpenChest");
    return true;
}

}  // namespace

void ChestPanel::SetData(const TimeLimitBox& box, int slot) {
    mBoxData = box;
    mPosIndex = slot;
    // A call before Start only stores the data, and Start draws it.
    if (started_) Draw();
}

void ChestPanel::Bind(const char* holder) {
    engine::UiHolderBinding bind(holder, transform());
    bind(Text_TMP_Title, "Text_TMP_Title", "Text_TMP_Title", "Text");
    bind(Icon_Common, "Icon_Common", "Icon_Common", "GameObject");
    bind(IconGold, "IconGold", "IconGold", "GameObject");
    bind(Icon_Rare, "Icon_Rare", "Icon_Rare", "GameObject");
    bind(IconDiamond, "IconDiamond", "IconDiamond", "GameObject");
    bind(Text_TMP_Num, "Text_TMP_Num", "Text_TMP_Num", "Text");
    bind(Text_TMP_Tips, "Text_TMP_Tips", "Text_TMP_Tips", "GameObject");
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
}

void ChestPanel::Start() {
    started_ = true;
    // Both calls are virtual: the derived class names its holder and binds its own controls along
    // with the shared ones.
    Bind(HolderName());
    // Without data the controls are bound but left unfilled.
    if (!mBoxData) return;
    WidgetSupport::SetText(Text_TMP_Title.get(), mBoxData->mName_());
    const bool common = mBoxData->mIndex_ == 0;
    ScreenControls::SetShown(Icon_Common, common);
    ScreenControls::SetShown(IconGold, common);
    ScreenControls::SetShown(Icon_Rare, !common);
    ScreenControls::SetShown(IconDiamond, !common);
    const GameRunningData* model = LiveRunningData();
    WidgetSupport::SetText(Text_TMP_Num.get(), ChestSlot::RewardRangeText(*mBoxData, model ? model->mRankLevel_ : 0));
    ScreenControls::SetShown(Text_TMP_Tips, common);
    ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, true);
    Draw();
}

void ChestPanel::Exit() {
    FireRefreshEvent("UI_UnlockChest_Exit");
}

void ChestPanel::OnDestroy() {
    // Works on the game object, so it covers the queue panel's callback and needs no override
    // there.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

// ---- plain unlock ----

void Chest_UnlockSAComponent::Bind(const char* holder) {
    // The shared controls are bound first, then this panel's own under the same holder name.
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_Unlock, "Btn_Unlock", "Btn_Unlock", "Button");
    bind(Btn_BuyToken, "Btn_BuyToken", "Btn_BuyToken", "Button");
    bind(Text_TMP_UnlcokTime_H, "Text_TMP_UnlcokTime_H", "Text_TMP_UnlcokTime_H", "Text");
    bind(Text_TMP_UnlcokTime_M, "Text_TMP_UnlcokTime_M", "Text_TMP_UnlcokTime_M", "Text");
    bind(Text_TMP_UnlcokTime_S, "Text_TMP_UnlcokTime_S", "Text_TMP_UnlcokTime_S", "Text");
    if (Btn_Unlock) Btn_Unlock->onClick().AddListener([this] { Unlock(); });
    if (Btn_BuyToken)
        Btn_BuyToken->onClick().AddListener([this] {
            OpenPass();
            Exit();
        });
}

void Chest_UnlockSAComponent::Draw() {
    if (!mBoxData) return;
    // Reduces the cost time to one value and one unit, and the unit picks the label: 0 hours, 1
    // minutes, 2 seconds.
    const ChestSlot::Duration d = ChestSlot::DurationOf(mBoxData->mCostTime_);
    const std::array<engine::Text*, 3> labels = {Text_TMP_UnlcokTime_H.get(), Text_TMP_UnlcokTime_M.get(),
                                                 Text_TMP_UnlcokTime_S.get()};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i]) continue;
        const bool chosen = static_cast<std::size_t>(d.unit) == i;
        // The text is set before the label is activated, so it does not appear with its bare
        // format.
        if (chosen) labels[i]->SetText(engine::StringFormat::Format(WidgetSupport::LabelFormat(labels[i]), d.value));
        labels[i]->gameObject()->SetActive(chosen);
    }
}

void Chest_UnlockSAComponent::Unlock() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Runs for the first unlock only: the flag is set and synced, and the event takes the click
    // hint away. Later unlocks find the flag set and skip this.
    if (!gm->mTimeLimitBoxTipsTag_) {
        gm->mTimeLimitBoxTipsTag_ = true;
        gm->Sync();
        FireRefreshEvent("ChestBox_RemoveClickTips");
    }
    // The unlock comes before Exit, so whoever handles the exit event finds the model already
    // updated.
    model->UnlockTimeLimitBox(mPosIndex);
    Exit();
}

// ---- pass unlock ----

void Chest_UnlockTokenSAComponent::Bind(const char* holder) {
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_Unlock, "Btn_Unlock", "Btn_Unlock", "Button");
    bind(Text_TMP_UnlcokTime, "Text_TMP_UnlcokTime", "Text_TMP_UnlcokTime", "Text");
    if (Btn_Unlock)
        Btn_Unlock->onClick().AddListener([this] {
            // The panel exits even when there is no live model to unlock in.
            if (GameRunningData* model = LiveRunningData()) model->UnlockTimeLimitBox(mPosIndex);
            Exit();
        });
}

void Chest_UnlockTokenSAComponent::Draw() {
    // Shown in whole hours by integer division: 10800 s gives 3, and 5400 s gives 1.
    if (mBoxData && Text_TMP_UnlcokTime)
        Text_TMP_UnlcokTime->SetText(engine::StringFormat::Format(WidgetSupport::LabelFormat(Text_TMP_UnlcokTime.get()),
                                                                  mBoxData->mCostTime_ / 3600));
}

// ---- queue ----

void Chest_QueueSAComponent::Bind(const char* holder) {
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_UnlockNow, "Btn_UnlockNow", "Btn_UnlockNow", "Button");
    // The price label sits inside the button, so its path differs from its holder name.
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
    // The box may change while the panel is open, so its state is read afresh on each event. Once
    // the slot is empty or the chest is no longer locked, this panel has nothing left to offer and
    // exits.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
                if (!box || box->mState_ != TimeLimitBoxState::eLocked) Exit();
            },
            "ChestBox_RefreshBoxState");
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
    // A missing model counts as having no pass, and an empty slot as not queued.
    const bool pass = model && model->mHasPassToken_;
    const bool queued = box && box->mQueueTag_;
    // Exactly one of the three groups shows. Without the pass it is NoToken, whatever the queue
    // tag; with it, the tag decides between the queue button and the queued mark.
    ScreenControls::SetShown(NoToken, !pass);
    ScreenControls::SetShown(TokenHolder, pass && !queued);
    ScreenControls::SetShown(TokenHolder_Queued, pass && queued);
}

void Chest_QueueSAComponent::UnlockNow() {
    // The slot is tested first and the spend last, so an empty slot costs nothing. The amount is
    // the one Draw put on the button.
    if (!ChestSlot::BoxAt(mPosIndex) || !SpendDiamonds(mOpenCost)) return;
    if (GameRunningData* model = LiveRunningData()) model->TimeLimitBoxTimingOver(mPosIndex);
    Exit();
}

void Chest_QueueSAComponent::Queue() {
    // The redraw reads the tag back from the box, so the button gives way to the queued mark only
    // if the model really queued the chest.
    if (GameRunningData* model = LiveRunningData()) model->QueueTimeLimitBox(mPosIndex);
    RefreshQueue();
}

// ---- finish now ----

void Chest_UnlockNowSAComponent::Bind(const char* holder) {
    ChestPanel::Bind(holder);
    engine::UiHolderBinding bind(holder, transform());
    bind(Btn_UnlockNow, "Btn_UnlockNow", "Btn_UnlockNow", "Button");
    bind(Text_CountTime, "Text_CountTime", "Text_CountTime", "Text");
    bind(Text_TMP_GemNum, "Text_TMP_GemNum", "Btn_UnlockNow/Text_TMP_GemNum", "Text");
    if (Btn_UnlockNow) Btn_UnlockNow->onClick().AddListener([this] { UnlockNow(); });
}

void Chest_UnlockNowSAComponent::Draw() {
    // The countdown runs only when there is a chest to count for; the texts follow with its first
    // Shown step.
    countdown.Restart(mBoxData.has_value());
}

void Chest_UnlockNowSAComponent::Update() {
    int left = 0;
    // The countdown decides when to report: Shown brings new texts, Ended means the time ran out
    // with the panel open, and any other step leaves the panel alone.
    const auto step = countdown.Update(mPosIndex, static_cast<float>(engine::Time::deltaTime()), left);
    if (step == ChestSlot::Countdown::Step::Shown) Show(left);
    if (step == ChestSlot::Countdown::Step::Ended) Exit();
}

// Handles both steps as Update does, but asks the countdown at once instead of passing it frame
// time.
void Chest_UnlockNowSAComponent::Poll() {
    int left = 0;
    const auto step = countdown.Poll(mPosIndex, left);
    if (step == ChestSlot::Countdown::Step::Shown) Show(left);
    if (step == ChestSlot::Countdown::Step::Ended) Exit();
}

// Stores the price along with the text, so mOpenCost matches the label until a click works it out
// again. An empty slot leaves both as they were.
void Chest_UnlockNowSAComponent::Show(int left) {
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    if (!box) return;
    mOpenCost = ChestSlot::FinishNowPrice(left, box->mCostDiamond_);
    if (const GameRunningData* model = LiveRunningData())
        WidgetSupport::SetText(Text_CountTime.get(), model->GetTimeStr(left));
    WidgetSupport::SetText(Text_TMP_GemNum.get(), std::to_string(mOpenCost));
}

void Chest_UnlockNowSAComponent::UnlockNow() {
    GameManager* gm = LiveGameManager();
    if (!gm || !ChestSlot::BoxAt(mPosIndex)) return;
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    // Only a running chest can be finished; in any other state the click ends here, before
    // diamonds are taken.
    if (!box || box->mState_ != TimeLimitBoxState::eTiming) return;
    // The price of the time left now.
    mOpenCost = ChestSlot::FinishNowPrice(ChestSlot::TimeLeft(*box), box->mCostDiamond_);
    // On too few diamonds the panel stays open and the countdown goes on.
    if (!SpendDiamonds(mOpenCost)) return;
    // Comes after the payment, so a refused one is not passed on. The amount is negative because
    // diamonds leave: a price of 30 is given as -30.
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "endless_openChest", -mOpenCost, true);
    // Stopped before the chest is finished, so the countdown does not report the end this click
    // causes and Exit is not raised a second time.
    countdown.Restart(false);
    if (GameRunningData* model = LiveRunningData()) model->TimeLimitBoxTimingOver(mPosIndex);
    Exit();
}

ENGINE_REGISTER_TYPE(ChestPanel);
ENGINE_REGISTER_TYPE(Chest_UnlockSAComponent);
ENGINE_REGISTER_TYPE(Chest_UnlockTokenSAComponent);
ENGINE_REGISTER_TYPE(Chest_QueueSAComponent);
ENGINE_REGISTER_TYPE(Chest_UnlockNowSAComponent);

}  // namespace game
