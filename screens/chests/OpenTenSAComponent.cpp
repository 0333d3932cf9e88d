/*
 * Opens a batch of kCards chests at once: it draws and stores the pieces, flies card backs from
 * the chest to their slots and turns them over. Start builds the cards once and calls
 * StartOpenBox, which launches WaitToFly. From there the player flips cards singly through
 * OpenItemNo or all together through WaitToShowAll, which ends in the summary with the repeat
 * buttons. The card, slot, icon and data lists are matched by index, and mIndex marks the next
 * card still closed. BuyAgain and BuyWithKeys pay and then start the cycle over with the same
 * cards and icons.
 */
#include "screens/chests/OpenTenSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/ChatLinks.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr float kBurstScale = 100;
constexpr float kShowFlashScale = 150;
constexpr float kGlowScale = 1.1f;
constexpr float kEdgeGlowScale = 100;
// Offset of the edge glow from the centre of its card.
constexpr engine::Vector3 kEdgeGlowAt{0, 4.5f, 0};
// Purple pieces in a diamond-paid ten legend that make the chat's lucky-gift message.
constexpr int kLuckyEquipmentCount = 2;
// Marks the mOpenTenChestTimes_ count as finished; once there it is neither changed nor saved
// again.
constexpr int kOpenTenTimesDone = -1;
constexpr int kOpenTenTimesLast = 4;

}  // namespace

// Start draws at once from mBoxType and mKeyOpenTag, so this must be called before it.
void OpenTenSAComponent::InitWithData(TreasureType type, engine::SkeletonGraphic* skeleton, engine::Image* flash,
                                      bool openKey) {
    mBoxType = type;
    Hold(skeleton, flash);
    mKeyOpenTag = openKey;
}

void OpenTenSAComponent::Start() {
    ChestReveal::Start();
    if (Btn_BuyAgain) Btn_BuyAgain->onClick().AddListener([this] { BuyAgain(); });
    if (Btn_BuyAgain_10Key) Btn_BuyAgain_10Key->onClick().AddListener([this] { BuyWithKeys(); });
    if (Btn_Continue) Btn_Continue->onClick().AddListener([this] { OpenItemNo(); });
    if (Btn_Skip)
        Btn_Skip->onClick().AddListener([this] {
            UI_WindowBase::SetShown(Btn_Skip, false);
            UI_WindowBase::SetShown(Btn_Continue, false);
            StartCoroutine(WaitToShowAll());
        });
    if (Btn_SkipAct) Btn_SkipAct->onClick().AddListener([this] { SkipFlight(); });
    // One action serves the Back button, the back key and a failed draw. It has to be set before
    // StartOpenBox, which passes it on when the draw fails.
    backClickCallFunc = [this] { Leave(); };
    if (Btn_Back)
        Btn_Back->onClick().AddListener([this] {
            // Calling an empty std::function throws, hence the test.
            if (backClickCallFunc) backClickCallFunc();
        });
    RejoinBackKey(nullptr);
    // Sized in advance with empty entries, because PrepareIcon refuses an index beyond the end of
    // this list.
    mItemList.assign(kCards, nullptr);
    if (ItemNo) {
        engine::Transform* parent = ItemNo->parent();
        // One copy fewer than kCards, as the original card joins the list last and completes the
        // set.
        for (int i = 0; i < kCards - 1; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(ItemNo->gameObject(), parent);
            if (copy) mItemNoList.emplace_back(copy->transform());
        }
        mItemNoList.emplace_back(ItemNo.get());
    }
    // These glows belong to the cards and last until Leave, unlike those in mEquipBgPtcList, which
    // are replaced with each draw.
    for (const auto& card : mItemNoList)
        mItemBgPtcList.push_back(chests::PlaceEffect("BoxEdgeGlowParticle", card.get(), kEdgeGlowAt, kEdgeGlowScale));
    // Slots are taken in child order, so the layout's child order decides where each card lands.
    if (ItemSlots)
        for (int i = 0; i < ItemSlots->childCount(); ++i) mItemObjList.emplace_back(ItemSlots->GetChild(i));
    GameRunningData* model = LiveRunningData();
    if (const TreasureBox* box = model ? model->GetTreasureBoxDataByType(mBoxType) : nullptr)
        mCostCount = box->mCostCount;
    WidgetSupport::SetText(Text_TMP_Num.get(), std::to_string(mCostCount));
    const bool legend = chests::IsLegend(mBoxType);
    WidgetSupport::SetText(Text_TMP_FakeNum.get(), legend ? "x3000" : "x600");
    DressChest(mBoxType);
    // The first flight offers no skip button and then waits for taps; repeat buys pass true.
    StartOpenBox(false);
}

// Resets the board, draws and grants, then starts the flight. Payment is settled beforehand, and
// skipOp only affects how WaitToFly behaves.
void OpenTenSAComponent::StartOpenBox(bool skipOp) {
    for (auto*& glow : mEquipBgPtcList) chests::ReturnEffect(glow);
    mEquipBgPtcList.clear();
    chests::ReturnEffect(mBoxParticle);
    // Icons are hidden but kept, so PrepareIcon can fill them with the new pieces.
    for (const auto& icon : mItemList)
        if (icon) UI_WindowBase::SetShown(icon, false);
    // Both values must be reset, or OpenItemNo would ignore taps on the new cards.
    mIndex = 0;
    summary_ = false;
    for (const auto* b : {&Btn_BuyAgain, &Btn_BuyAgain_10Key, &Btn_Back, &Btn_Continue, &Btn_Skip, &Btn_SkipAct})
        UI_WindowBase::SetShown(*b, false);
    UI_WindowBase::SetShown(Text_TMP_Again, false);
    UI_WindowBase::SetShown(flash_, false);
    RejoinBackKey(nullptr);
    // Puts each card back at the chest, shrunk to nothing, since the last round left it turned and
    // in its slot.
    for (const auto& card : mItemNoList) {
        if (!card) continue;
        card->SetLocalScale({0, 0, 0});
        card->SetLocalPosition(ChestLocal());
        card->SetLocalEulerAngles({0, 0, 0});
    }
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    mDataList.clear();
    if (auto drawn = model->GetBoxEquipments(mBoxType)) mDataList = std::move(*drawn);
    // A draw is accepted only with exactly kCards pieces. A short or missing one is emptied, so no
    // part of it is granted.
    if (mDataList.size() != static_cast<std::size_t>(kCards)) {
        mDataList.clear();
        DrawFailedWith("OpenTenSAComponent_StartOpenBox-Err!", backClickCallFunc);
        return;
    }
    DrawSucceeded();
    const bool legend = mBoxType == TreasureType::eTreasureSuperLegend;
    // Tasks and the open-count event count a good draw only.
    if (legend) gm->CheckToAddOpenCount(kCards);
    const DailyTaskType goal = legend ? DailyTaskType::eOpenLegendBox : DailyTaskType::eOpenGoldBox;
    model->UpdateDailyTaskByType(goal, kCards);
    model->UpdateWeekTaskProgress(goal, kCards);
    // A draw paid with keys sends no chat message, which is why mKeyOpenTag must be right before
    // this method is called.
    if (!mKeyOpenTag && legend) {
        const auto purple = std::count_if(mDataList.begin(), mDataList.end(),
                                          [](const auto& p) { return p->mQualityType_ == QualityType::ePurple; });
        if (purple >= kLuckyEquipmentCount) ChatManager().SendChatGift(IAXChatManager::ChatGiftType::eLuckyGift);
    }
    // Pieces are stored and saved before the animation, so skipping it does not change what the
    // player receives.
    for (const auto& piece : mDataList) model->AddBaseItemToStorage(piece, false, "");
    gm->SaveEquipmentData(gm->mArchiveData_.get(), true, false);
    gm->Sync();
    gm->UpLoadUserData(false);
    if (engine::AnimationState* state = skeleton_ ? skeleton_->animationState() : nullptr) {
        state->ClearTracks();
        state->SetAnimation(0, "box2", false);
        state->AddAnimation(0, "box3", true, 0);
    }
    UI_WindowBase::SetShown(skeleton_, true);
    // The handle is kept so that SkipFlight can stop the flight.
    mBoxCor = StartCoroutine(WaitToFly(skipOp));
    // Counts super legend draws up to an end marker: from 0 the values go 1, 2, 3, 4 and then -1,
    // after which this block is skipped.
    if (int& times = gm->mOpenTenChestTimes_; legend && times != kOpenTenTimesDone) {
        times = times == kOpenTenTimesLast ? kOpenTenTimesDone : times + 1;
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
}

// Plays the opening for 2.0 seconds, then sends out one card every 0.17 seconds. Afterwards it
// either turns all cards over itself or, without skipOp, hands over to the Continue and Skip
// buttons.
engine::Routine OpenTenSAComponent::WaitToFly(bool skipOp) {
    GameManager* gm = LiveGameManager();
    if (skipOp) UI_WindowBase::SetShown(Btn_SkipAct, true);
    if (gm) gm->PlaySound(chests::kSoundBoxDrop);
    mBoxParticle = chests::PlaceEffect("BoxOpenTenParticle", transform(), {}, kBurstScale);
    if (mBoxParticle && skeleton_) mBoxParticle->transform()->SetPosition(skeleton_->transform()->position());
    if (gm) gm->PlaySound(chests::kSoundEquipMove);
    co_await engine::WaitForSeconds(1.2);
    if (gm) gm->PlaySound(chests::kSoundBoxOpen);
    co_await engine::WaitForSeconds(0.8);
    // The shortest length wins, so a layout with fewer slots than cards cannot cause an index past
    // the end.
    const std::size_t cards = std::min({mItemNoList.size(), mItemObjList.size(), static_cast<std::size_t>(kCards)});
    for (std::size_t i = 0; i < cards; ++i) {
        if (gm) gm->PlaySound(chests::kSoundItemFly);
        if (engine::AnimationState* state = skeleton_ ? skeleton_->animationState() : nullptr) {
            state->SetAnimation(0, "box5", false);
            // Only the last card queues the box3 loop, as each earlier box5 is replaced by the
            // next one.
            if (i + 1 == static_cast<std::size_t>(kCards)) state->AddAnimation(0, "box3", true, 0);
        }
        engine::Transform* card = mItemNoList[i].get();
        engine::Transform* slot = mItemObjList[i].get();
        if (card && slot) {
            const engine::Vector3 from = card->position();
            const engine::Vector3 to = slot->position();
            // Angle that points the card's top at its slot. A slot straight above gives atan2(0,
            // positive) = 0, and one directly to the right gives atan2(negative, 0) = -90, a
            // quarter turn clockwise.
            const float angle = static_cast<float>(std::atan2(from.x - to.x, to.y - from.y) * 180.0 / std::numbers::pi);
            card->SetLocalEulerAngles({0, 0, angle});
            engine::TransformTweens::Move(card, to, 0.5f).SetEase(engine::Ease::OutSine).SetLink(gameObject());
            // Straightens the card during the last 0.2 of its 0.5 second flight, so it lands
            // upright: 0.3 + 0.2 = 0.5.
            engine::TransformTweens::LocalRotate(card, {0, 0, 0}, 0.2f)
                .SetDelay(0.3f)
                .SetEase(engine::Ease::OutSine)
                .SetLink(gameObject());
            engine::TransformTweens::Scale(card, 1.0f, 0.2f).SetEase(engine::Ease::OutSine).SetLink(gameObject());
        }
        // Shorter than the 0.5 second flight, so about three cards are in the air together.
        co_await engine::WaitForSeconds(0.17);
    }
    if (skipOp) {
        UI_WindowBase::SetShown(Btn_SkipAct, false);
        StartCoroutine(WaitToShowAll());
    } else {
        UI_WindowBase::SetShown(Btn_Continue, true);
        UI_WindowBase::SetShown(Btn_Skip, true);
    }
    UI_WindowBase::SetShown(skeleton_, false);
}

// Jumps from the flight straight to the reveal. Cards that have not left stay invisible at the
// chest, but the icons hang in the slots and so still appear in the right place.
void OpenTenSAComponent::SkipFlight() {
    UI_WindowBase::SetShown(Btn_SkipAct, false);
    UI_WindowBase::SetShown(skeleton_, false);
    // Without this the flight would run on to its end and start a second WaitToShowAll.
    if (mBoxCor) StopCoroutine(mBoxCor);
    mBoxCor = {};
    chests::ReturnEffect(mBoxParticle);
    StartCoroutine(WaitToShowAll());
}

// Readies the icon for Flip: filled, hidden and edge-on at -90 degrees. Returns null when the
// index has no piece or no icon can be made; a negative index becomes a huge unsigned value and
// fails the same range test.
ItemEquip* OpenTenSAComponent::PrepareIcon(int card) {
    const auto i = static_cast<std::size_t>(card);
    if (i >= mDataList.size() || i >= mItemList.size()) return nullptr;
    auto view = std::make_shared<EquipmentView>(mDataList[i]);
    engine::Ref<ItemEquip>& icon = mItemList[i];
    // An icon left from an earlier draw is already in its slot and just needs new data.
    if (icon) {
        icon->InitWithData(view);
    } else if ((icon = ItemEquip::CreateItemEquipFromPool(view))) {
        if (i < mItemObjList.size() && mItemObjList[i]) icon->transform()->SetParent(mItemObjList[i].get(), false);
        icon->transform()->SetLocalPosition({0, 0, 0});
    }
    if (!icon) return nullptr;
    icon->SetClickEnable(false);
    icon->transform()->SetLocalEulerAngles({0, -90, 0});
    UI_WindowBase::SetShown(icon, false);
    return icon.get();
}

void OpenTenSAComponent::OpenItemNo() {
    // Ignores taps once the summary is up or no closed card remains.
    if (summary_ || mIndex >= kCards) return;
    // Hidden during the turn, because mIndex rises only at the end of Flip and a second tap would
    // open the same card again. Flip shows them again.
    UI_WindowBase::SetShown(Btn_Continue, false);
    UI_WindowBase::SetShown(Btn_Skip, false);
    // Must come before Flip, which takes the icon from mItemList and skips it when the entry is
    // empty.
    PrepareIcon(mIndex);
    if (GameManager* gm = LiveGameManager(); gm && static_cast<std::size_t>(mIndex) < mDataList.size())
        gm->PlaySound(chests::RevealSound(mDataList[static_cast<std::size_t>(mIndex)]->mQualityType_));
    StartCoroutine(Flip(mIndex, true));
}

// Turns one card in two halves of 0.3 seconds, back first and then the icon. With single set it
// also moves mIndex on and decides what comes next; in a batch WaitToShowAll does that.
engine::Routine OpenTenSAComponent::Flip(int card, bool single) {
    const auto i = static_cast<std::size_t>(card);
    engine::Transform* back = i < mItemNoList.size() ? mItemNoList[i].get() : nullptr;
    engine::Transform* slot = i < mItemObjList.size() ? mItemObjList[i].get() : nullptr;
    if (back) engine::TransformTweens::LocalRotate(back, {0, 90, 0}, 0.3f).SetLink(gameObject());
    co_await engine::WaitForSeconds(0.3);
    // The back is edge-on by now, so it can vanish unnoticed as the icon takes over.
    if (back) back->SetLocalScale({0, 0, 0});
    ItemEquip* icon = i < mItemList.size() ? mItemList[i].get() : nullptr;
    if (icon) UI_WindowBase::SetShown(icon, true);
    chests::PlaceEffect("BoxEquipShowParticle", slot, {}, kShowFlashScale);
    if (icon) engine::TransformTweens::LocalRotate(icon->transform(), {0, 0, 0}, 0.3f).SetLink(gameObject());
    co_await engine::WaitForSeconds(0.3);
    if (icon) icon->transform()->SetLocalEulerAngles({0, 0, 0});
    if (i < mDataList.size()) {
        const QualityType quality = mDataList[i]->mQualityType_;
        // Collected so that the next draw or Leave can return every glow.
        mEquipBgPtcList.push_back(chests::PlaceEffect(chests::QualityGlow(quality), slot, {}, kGlowScale));
        if (quality == QualityType::ePurple) chests::ShowEpicFlash(flash_.get());
    }
    // In a batch mIndex is already at kCards, so it must not be raised again here.
    if (!single) co_return;
    ++mIndex;
    // With one card left, WaitToShowAll opens it as well, sparing the player the last tap.
    if (mIndex >= kCards - 1) {
        StartCoroutine(WaitToShowAll());
    } else {
        UI_WindowBase::SetShown(Btn_Continue, true);
        UI_WindowBase::SetShown(Btn_Skip, true);
    }
}

// Opens every card still closed and then shows the summary. It is reached from the Skip button, a
// skipped flight, the end of a repeat flight and the last single flip.
engine::Routine OpenTenSAComponent::WaitToShowAll() {
    GameManager* gm = LiveGameManager();
    if (mIndex < kCards && gm) gm->PlaySound(chests::kSoundOpenTen);
    if (mBoxType == TreasureType::eTreasureSuperLegend && gm) gm->doEquipmentChangeDot(true, "box_open_ten", mDataList);
    // Starts at the first closed card: after three single flips mIndex is 3, so cards 0 to 2 are
    // left as they are. The flips run side by side.
    for (int card = mIndex; card < kCards; ++card) {
        PrepareIcon(card);
        StartCoroutine(Flip(card, false));
    }
    // Set before the wait so that OpenItemNo finds nothing left to open meanwhile.
    mIndex = kCards;
    // Matches the two 0.3 second halves of Flip, so the buttons appear as the cards finish
    // turning.
    co_await engine::WaitForSeconds(0.6);
    UI_WindowBase::SetShown(Text_TMP_Again, true);
    const ItemType key = chests::KeyOf(mBoxType);
    const int keys = chests::StorageCount(key);
    // The key button needs enough keys for a whole batch; otherwise the diamond button is shown.
    const bool byKeys = keys > kCards - 1;
    UI_WindowBase::SetShown(Btn_BuyAgain, !byKeys);
    UI_WindowBase::SetShown(Btn_BuyAgain_10Key, byKeys);
    if (byKeys) {
        WidgetSupport::SetText(Text_10Key_Count.get(), ScreenControls::FormatOne("{0}/10", keys));
        UI_WindowBase::SetShown(Icon_10KeyGold, key == ItemType::eKeyGood);
        UI_WindowBase::SetShown(Icon_10KeyEpic, key == ItemType::eKeyEpic);
    }
    UI_WindowBase::SetShown(Btn_Back, true);
    UI_WindowBase::SetShown(skeleton_, false);
    // The back key works again from here, after having no action during the draw.
    RejoinBackKey(backClickCallFunc);
    summary_ = true;
    CallOpenEndCallback();
}

void OpenTenSAComponent::BuyAgain() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const bool legend = mBoxType == TreasureType::eTreasureSuperLegend;
    // The balance is checked first so that a shortfall opens the tip instead of trying to spend.
    // The show event is tracked for super legend only, and only when ShowTips returns true.
    if (model->DiamondCount() < mCostCount) {
        const bool offered = model->ShowTips(chests::kTipNoDiamonds, true, legend ? "fromLuckyTen" : "");
        if (legend && offered) Track("Lucky_ten_epicchestBuy_show", "");
        return;
    }
    if (!chests::SpendDiamonds(mBoxType, mCostCount, legend ? "gem_OpenLegendBox10" : "gem_OpenBox10", "")) return;
    Track(legend ? "ten_epicchest_gems" : "ten_legendarychest_gems", "value," + std::to_string(mCostCount));
    if (GameManager* gm = LiveGameManager())
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond),
                                   legend ? "buy_super_legend_box" : "buy_super_gold_box", -mCostCount, false);
    // Must be cleared before StartOpenBox, where it decides whether this draw may send the chat
    // message.
    mKeyOpenTag = false;
    mPaid_ = {ItemType::eDiamond, mCostCount};
    StartOpenBox(true);
}

void OpenTenSAComponent::BuyWithKeys() {
    // When the keys cannot be spent, the summary stays and no state changes.
    if (!chests::SpendKeys(mBoxType, kCards)) return;
    mKeyOpenTag = true;
    mPaid_ = {chests::KeyOf(mBoxType), kCards};
    StartOpenBox(true);
}

void OpenTenSAComponent::Leave() {
    // Button and back key share this path, so a repeated call must stop here before anything is
    // returned twice.
    if (!FirstLeave()) return;
    RefuseClicksUntilDestroyed();
    chests::ReturnEffect(mBgParticleObj);
    for (auto*& glow : mEquipBgPtcList) chests::ReturnEffect(glow);
    for (auto*& glow : mItemBgPtcList) chests::ReturnEffect(glow);
    // The icons hang in this panel's slots, so they go back to the pool before the window is
    // removed, and each reference is dropped with them.
    for (auto& icon : mItemList) {
        if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
        icon = nullptr;
    }
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WidgetSupport::kPopUp, chests::kWindowName, true);
}

ENGINE_REGISTER_TYPE(OpenTenSAComponent);

}  // namespace game
