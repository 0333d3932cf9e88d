/*
 * Draws one piece of equipment from a chest, stores it, plays the reveal and then offers another
 * go for diamonds or a key. InitWithData has to run before Start, which prices the repeat buttons
 * and makes the first draw through StartOpenBox. StartOpenBox grants the piece before it starts
 * the Reveal coroutine, and Reveal ends in ShowSummary, which brings the buttons back. BuyAgain
 * and BuyWithKey spend first and then enter StartOpenBox again, reusing the same icon, labels and
 * skeleton. Leave hands pooled objects back and removes the window.
 */
#include "screens/chests/OpenOnceSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

// Diamonds taken off the listed price for a repeat buy: a listed 300 becomes 260 for a legend
// chest and 290 for a gold one.
constexpr int kGoldDiscount = 10;
constexpr int kLegendDiscount = 40;
// mOpenLegendBoxTimes_ stops rising here, so a sixth legend chest no longer changes or saves it.
constexpr int kLegendTimesCap = 5;
constexpr float kBurstScale = 100;
constexpr float kShowFlashScale = 200;
constexpr float kGlowScale = 1.5f;
constexpr int kArmourTable = 4;
// The slot takes the number of keys held, so three keys read as 3/1.
constexpr const char* kKeyFormat = "{0}/1";

}  // namespace

// Start reads the box type and key type set here, so this must be called first.
void OpenOnceSAComponent::InitWithData(TreasureType type, engine::SkeletonGraphic* skeleton, engine::Image* flash,
                                       bool isFirst) {
    mBoxType = type;
    Hold(skeleton, flash);
    // Both flags start equal but end at different times: mFirstTag is used up by the first draw,
    // while mDoTeach_ lasts until the player leaves by the Back button.
    mFirstTag = mDoTeach_ = isFirst;
    mKeyType = chests::KeyOf(type);
    DressChest(type);
    if (GameRunningData* model = LiveRunningData())
        model->UpdateDailyTaskByType(
            chests::IsLegend(type) ? DailyTaskType::eOpenLegendBox : DailyTaskType::eOpenGoldBox, 1);
}

void OpenOnceSAComponent::Start() {
    ChestReveal::Start();
    if (Btn_BuyAgain)
        Btn_BuyAgain->onClick().AddListener([this] {
            // The tag is cleared before the draw because ShowSummary reads it at the end of the
            // reveal to choose between the discounted and the full-price button.
            mLastCostKeyTag = false;
            BuyAgain(mCostCount, "fromLuckyOnce");
        });
    if (Btn_BuyAgain_OnePrice)
        Btn_BuyAgain_OnePrice->onClick().AddListener([this] {
            mLastCostKeyTag = false;
            // The full price is charged here, against the discounted mCostCount of the other
            // button.
            BuyAgain(mOriginCostCount, "");
        });
    if (Btn_BuyAgain_Key) Btn_BuyAgain_Key->onClick().AddListener([this] { BuyWithKey(); });
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Leave(false); });
    RejoinBackKey(nullptr);
    GameRunningData* model = LiveRunningData();
    if (const TreasureBox* box = model ? model->GetTreasureBoxDataByType(mBoxType) : nullptr)
        mOriginCostCount = box->mCostCount;
    WidgetSupport::SetText(Text_TMP_OriginNum.get(), std::to_string(mOriginCostCount));
    WidgetSupport::SetText(Text_TMP_FakeNum.get(), std::to_string(mOriginCostCount));
    mCostCount = mOriginCostCount - (chests::IsLegend(mBoxType) ? kLegendDiscount : kGoldDiscount);
    WidgetSupport::SetText(Text_TMP_Num.get(), std::to_string(mCostCount));
    UI_WindowBase::SetShown(ImgKeyGood, mKeyType == ItemType::eKeyGood);
    UI_WindowBase::SetShown(ImgKeyEpic, mKeyType == ItemType::eKeyEpic);
    // Storage is read once; later draws rely on BuyWithKey lowering this copy.
    mKeyCount = chests::StorageCount(mKeyType);
    WidgetSupport::SetText(Text_TMP_Key_Num.get(), ScreenControls::FormatOne(kKeyFormat, mKeyCount));
    // The label's text is kept as a format because ShowSummary overwrites the label with a
    // filled-in number.
    mEpicTipStr_ = WidgetSupport::LabelFormat(Text_Epic_Tips1.get());
    // Comes last, since the draw needs the prices, key count and listeners set above.
    StartOpenBox();
}

// Shared by the first draw and both repeat buys. Payment is already settled when it runs, so it
// clears the last summary, draws, grants and starts the animation.
void OpenOnceSAComponent::StartOpenBox() {
    // The glow belongs to the previous piece; ShowSummary places a new one in the same pointer.
    chests::ReturnEffect(mBgParticleObj);
    for (const auto* b : {&Btn_BuyAgain, &Btn_BuyAgain_OnePrice, &Btn_BuyAgain_Key, &Btn_Back})
        UI_WindowBase::SetShown(*b, false);
    UI_WindowBase::SetShown(Text_TMP_Again, false);
    UI_WindowBase::SetShown(Text_Epic_Tips1, false);
    UI_WindowBase::SetShown(Text_Epic_Tips2, false);
    UI_WindowBase::SetShown(EquipItem_Pos, false);
    UI_WindowBase::SetShown(flash_, false);
    // The back key gets no action while the chest opens; ShowSummary hands it Leave again.
    RejoinBackKey(nullptr);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Cleared so that a failed draw cannot pass the check below with the previous piece.
    mEquipmentData = nullptr;
    // The first chest gives a fixed piece instead of a random draw. The flag drops at once, so a
    // repeat buy in the same window draws normally.
    if (mFirstTag) {
        mFirstTag = false;
        mEquipmentData = std::dynamic_pointer_cast<BaseEquipmentData>(model->CreateBaseItem(kArmourTable, 0, 1, 1, 0));
    } else if (auto drawn = model->GetBoxEquipments(mBoxType); drawn && drawn->size() == 1) {
        mEquipmentData = drawn->front();
    }
    // Reached with null when the draw is missing, does not hold exactly one piece, or the created
    // item is not equipment. Nothing has been stored or counted yet at this point.
    if (!mEquipmentData) {
        DrawFailedWith("OpenOnceSAComponent_StartOpenBox-Err!", [this] { Leave(true); });
        return;
    }
    DrawSucceeded();
    auto view = std::make_shared<EquipmentView>(mEquipmentData);
    // The icon is taken from the pool and parented once; later draws just give it new data.
    if (mEquipItem) {
        mEquipItem->InitWithData(view);
    } else if ((mEquipItem = ItemEquip::CreateItemEquipFromPool(view))) {
        if (EquipItem_Pos) mEquipItem->transform()->SetParent(EquipItem_Pos.get(), false);
        mEquipItem->transform()->SetLocalPosition({0, 0, 0});
    }
    if (mEquipItem) {
        UI_WindowBase::SetShown(mEquipItem, true);
        mEquipItem->SetClickEnable(false);
    }
    // The piece is stored and synced before the animation starts, so Reveal merely shows a result
    // that already stands.
    model->AddBaseItemToStorage(mEquipmentData, true, "");
    gm->doEquipmentChangeDot(true, "box_open_once", {mEquipmentData});
    const engine::Color colour =
        equipmentsprites::OpaqueRgb(model->GetQualityColorByType(mEquipmentData->mQualityType_));
    WidgetSupport::SetText(Text_TMP_Name.get(), mEquipmentData->mName_());
    WidgetSupport::SetText(Text_TMP_Quality.get(), model->GetQualityNameByType(mEquipmentData->mQualityType_));
    if (Text_TMP_Name) Text_TMP_Name->SetColor(colour);
    if (Text_TMP_Quality) Text_TMP_Quality->SetColor(colour);
    gm->Sync();
    gm->UpLoadUserData(false);
    // Starting pose for Reveal: the card back sits at the chest, shrunk to nothing, and grows as
    // it flies out.
    if (ItemNo) {
        ItemNo->SetLocalScale({0, 0, 0});
        ItemNo->SetLocalPosition(ChestLocal());
        ItemNo->SetLocalEulerAngles({0, 0, 0});
    }
    if (engine::AnimationState* state = skeleton_ ? skeleton_->animationState() : nullptr) {
        // Drops whatever the last draw left queued, so that box2 starts at once and the box3 loop
        // follows it.
        state->ClearTracks();
        // Chests other than legend play the opening at double speed, matching the shorter waits in
        // Reveal.
        if (engine::TrackEntry* open = state->SetAnimation(0, "box2", false))
            open->timeScale = chests::IsLegend(mBoxType) ? 1.0f : 2.0f;
        state->AddAnimation(0, "box3", true, 0);
    }
    UI_WindowBase::SetShown(skeleton_, true);
    StartCoroutine(Reveal());
    // The rest counts legend chests alone, so the others finish here.
    if (!chests::IsLegend(mBoxType)) {
        model->UpdateWeekTaskProgress(DailyTaskType::eOpenGoldBox, 1);
        return;
    }
    if (gm->mOpenLegendBoxTimes_ < kLegendTimesCap) {
        ++gm->mOpenLegendBoxTimes_;
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
    gm->CheckToAddOpenCount(1);
    model->UpdateWeekTaskProgress(DailyTaskType::eOpenLegendBox, 1);
    // The counter runs from 0 to LuckDrawCount - 1 and wraps. With a LuckDrawCount of 10, 8
    // becomes 9 and 9 becomes 0. ShowSummary reads the value after this step.
    if (++gm->mLuckyDrawDoTimes_ >= GameRunState::LuckDrawCount) gm->mLuckyDrawDoTimes_ = 0;
    // These counters changed after the Sync above, so they need a save and a sync of their own.
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    gm->Sync();
}

// Times the whole show with waits rather than tween callbacks. They add up to 1.3 + 0.4 + 1.0 +
// 0.3 = 3.0 seconds for a legend chest and 0.8 + 0.4 + 0.4 + 0.3 = 1.9 for the others.
engine::Routine OpenOnceSAComponent::Reveal() {
    GameManager* gm = LiveGameManager();
    const bool legend = chests::IsLegend(mBoxType);
    if (engine::GameObject* burst =
            chests::PlaceEffect(legend ? "BoxOpenParticle" : "BoxOpenParticleFast", transform(), {}, kBurstScale)) {
        // The effect hangs under this panel, so it is moved to the chest's world position
        // afterwards.
        if (skeleton_) burst->transform()->SetPosition(skeleton_->transform()->position());
    }
    if (gm) gm->PlaySound(chests::kSoundEquipMove), gm->PlaySound(chests::kSoundBoxDrop);
    co_await engine::WaitForSeconds(legend ? 1.3 : 0.8);
    if (gm) gm->PlaySound(chests::kSoundBoxOpen);
    co_await engine::WaitForSeconds(0.4);
    const float fly = legend ? 0.6f : 0.2f;
    const float turnAt = legend ? 0.7f : 0.2f;
    const float turn = legend ? 0.3f : 0.2f;
    if (ItemNo) {
        const engine::Vector3 target = EquipItem_Pos ? EquipItem_Pos->localPosition() : engine::Vector3{};
        engine::TransformTweens::LocalMove(ItemNo.get(), target, fly).SetLink(gameObject());
        engine::TransformTweens::Scale(ItemNo.get(), 1.0f, fly).SetLink(gameObject());
        // At 90 degrees the card is edge-on and cannot be seen, which hides the swap to the
        // equipment icon.
        engine::TransformTweens::LocalRotate(ItemNo.get(), {0, 90, 0}, turn).SetDelay(turnAt).SetLink(gameObject());
    }
    // Waits for whichever ends last: max(0.6, 0.7 + 0.3) = 1.0 for legend, max(0.2, 0.2 + 0.2) =
    // 0.4 otherwise.
    co_await engine::WaitForSeconds(std::max(fly, turnAt + turn));
    // The card back turns into the equipment.
    if (ItemNo) {
        ItemNo->SetLocalScale({0, 0, 0});
        ItemNo->SetLocalEulerAngles({0, 0, 0});
        ItemNo->SetLocalPosition(ChestLocal());
    }
    // The icon starts edge-on from the other side and turns to 0, so the two half turns look like
    // one flip.
    if (mEquipItem) mEquipItem->transform()->SetLocalEulerAngles({0, -90, 0});
    UI_WindowBase::SetShown(EquipItem_Pos, true);
    chests::PlaceEffect("BoxEquipShowParticle", EquipItem_Pos.get(), {}, kShowFlashScale);
    if (mEquipItem)
        engine::TransformTweens::LocalRotate(mEquipItem->transform(), {0, 0, 0}, 0.3f).SetLink(gameObject());
    co_await engine::WaitForSeconds(0.3);
    // Sets the exact end angle in case the tween has not quite finished when the wait ends.
    if (mEquipItem) mEquipItem->transform()->SetLocalEulerAngles({0, 0, 0});
    ShowSummary();
    CallOpenEndCallback();
}

void OpenOnceSAComponent::ShowSummary() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mEquipmentData) return;
    const QualityType quality = mEquipmentData->mQualityType_;
    gm->PlaySound(chests::RevealSound(quality));
    mBgParticleObj = chests::PlaceEffect(chests::QualityGlow(quality), EquipItem_Pos.get(), {}, kGlowScale);
    if (quality == QualityType::ePurple) chests::ShowEpicFlash(flash_.get());
    // A held key takes precedence over both diamond buttons. Without one, the price depends on how
    // the last chest was paid: full price after a key, discounted after diamonds.
    const bool key = mKeyCount >= 1;
    UI_WindowBase::SetShown(Btn_BuyAgain_Key, key);
    UI_WindowBase::SetShown(Btn_BuyAgain, !key && !mLastCostKeyTag);
    UI_WindowBase::SetShown(Btn_BuyAgain_OnePrice, !key && mLastCostKeyTag);
    // Already includes the draw just shown. With a LuckDrawCount of 10, last is 9: a count of 6
    // shows the first tip with 3, and a count of 9 shows the second tip instead.
    const int n = gm->mLuckyDrawDoTimes_;
    const int last = GameRunState::LuckDrawCount - 1;
    const bool legend = chests::IsLegend(mBoxType);
    UI_WindowBase::SetShown(Text_Epic_Tips1, legend && n < last);
    UI_WindowBase::SetShown(Text_Epic_Tips2, legend && n == last);
    UI_WindowBase::SetShown(Text_TMP_Again, !legend || n > last);
    if (legend && n < last)
        WidgetSupport::SetText(Text_Epic_Tips1.get(), ScreenControls::FormatOne(mEpicTipStr_, last - n));
    UI_WindowBase::SetShown(Btn_Back, true);
    UI_WindowBase::SetShown(skeleton_, false);
    // Leaving becomes possible only now that the summary is up.
    RejoinBackKey([this] { Leave(true); });
    if (mDoTeach_ && !gm->mNotCallForceTudor_) gm->RunTutorEquip();
}

void OpenOnceSAComponent::BuyAgain(int cost, const std::string& comeFrom) {
    const bool legend = chests::IsLegend(mBoxType);
    // A refused payment leaves the current summary and its buttons as they are.
    if (!chests::SpendDiamonds(mBoxType, cost, legend ? "gem_OpenLegendBox" : "gem_OpenBox", comeFrom)) return;
    mPaid_ = {ItemType::eDiamond, cost};
    StartOpenBox();
    Track(legend ? "epicchest_gems" : "legendarychest_gems", "value," + std::to_string(cost));
    if (GameManager* gm = LiveGameManager())
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), legend ? "buy_legend_box" : "buy_gold_box",
                                   -cost, false);
}

void OpenOnceSAComponent::BuyWithKey() {
    mLastCostKeyTag = true;
    // The local count is tested first, so SpendKeys is not called with no key on hand.
    if (mKeyCount < 1 || !chests::SpendKeys(mBoxType, 1)) return;
    mPaid_ = {mKeyType, 1};
    // Must go down before the next ShowSummary, which uses it to decide whether to offer the key
    // button again.
    --mKeyCount;
    WidgetSupport::SetText(Text_TMP_Key_Num.get(), ScreenControls::FormatOne(kKeyFormat, mKeyCount));
    StartOpenBox();
}

// Both the Back button and the back key end here, and a failed draw does too with byBackKey true,
// which skips the tutorial tracking below.
void OpenOnceSAComponent::Leave(bool byBackKey) {
    if (!FirstLeave()) return;
    GameManager* gm = LiveGameManager();
    RefuseClicksUntilDestroyed();
    // The icon sits under this panel, so it goes back to the pool before the window is removed.
    if (mEquipItem) WidgetSupport::ReturnToPool(mEquipItem->gameObject());
    mEquipItem = nullptr;
    chests::ReturnEffect(mBgParticleObj);
    if (byBackKey) {
        chests::ReturnEffect(mNormalItem);
    } else {
        if (mDoTeach_) {
            mDoTeach_ = false;
            Track("First_Level20", "teach,Lead5_return");
        }
        if (gm && WidgetSupport::RunningTutorialName() == "Equip") gm->DoFirstTimeDotLogic("FirstTime101_return");
    }
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WidgetSupport::kPopUp, chests::kWindowName, true);
}

ENGINE_REGISTER_TYPE(OpenOnceSAComponent);

}  // namespace game
