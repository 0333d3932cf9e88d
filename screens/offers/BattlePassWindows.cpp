/*
 * Shows the battle pass season as a scrolling list of level rows, lets the player claim rewards
 * one by one or all together, and offers the pass for sale. UI_Token reads the season and its
 * levels from the running model, builds one row per level and redraws on refresh events; the rows
 * and both windows keep no claim state of their own but read the model's kill count, claim masks
 * and pass flag. Each claim first sets its bit in the model, then redraws, then grants the items.
 * A payment result arrives as an event that redraws UI_Token and closes the purchase popup.
 */
#include "screens/offers/BattlePassWindows.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/PassAward.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cstdint>

namespace game {

namespace {

// Each claim mask is one int, so it covers levels 0 to 31; a longer season would need a wider mask
// in the model too.
constexpr int kLevelCount = 32;

std::uint32_t Bit(int index) {
    return index >= 0 && index < kLevelCount ? (1u << static_cast<unsigned>(index)) : 0u;
}

bool HasBit(int bits, int index) {
    return (static_cast<std::uint32_t>(bits) & Bit(index)) != 0;
}

// Bits are only ever added: mask 5 with index 1 becomes 7, and setting the same bit twice changes
// nothing.
void SetBit(int& bits, int index) {
    bits = static_cast<int>(static_cast<std::uint32_t>(bits) | Bit(index));
}

// The table has to match as well as the row, since a row number means a key only within the item
// table. Key rewards are the ones that get the looping animation in a row.
bool IsKeyItem(const std::tuple<int, int, int>& award) {
    const int row = std::get<1>(award);
    return std::get<0>(award) == ItemTable::kItem &&
           (row == static_cast<int>(ItemType::eKeyGood) || row == static_cast<int>(ItemType::eKeyEpic));
}

std::string RemainingOf(const BattlePassConfig* config) {
    std::string text;
    if (config) ServerClock::GetRemainingTimeStr(config->expiretime(), text);
    return text;
}

}  // namespace

// ---- the season's rules ----

bool BattlePass::Reached(const GameRunningData& model, const std::vector<PassAward>& levels, int index) {
    return index >= 0 && index < static_cast<int>(levels.size()) &&
           model.mPassKillCount_ >= levels[static_cast<std::size_t>(index)].AcKillCount();
}

bool BattlePass::HasReward(const std::tuple<int, int, int>& award) {
    return std::get<2>(award) > 0;
}

std::shared_ptr<BaseItemData> BattlePass::MakeReward(GameRunningData& model, const std::tuple<int, int, int>& award) {
    if (!HasReward(award)) return nullptr;
    auto item = model.CreateBaseItem(std::get<0>(award), std::get<1>(award), std::get<2>(award), 1, 0);
    if (!item)
        engine::Log::Warningf("battle pass: reward ({}, {}) is no item; nothing made", std::get<0>(award),
                              std::get<1>(award));
    return item;
}

void BattlePass::TrackReward(const BaseItemData& item, bool single, bool token) {
    const int count = item.mCount_();
    // Rewards that are no ItemData, such as equipment, send none of these events.
    if (const auto* plain = dynamic_cast<const ItemData*>(&item)) {
        if (plain->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("battlepass_coins", fmt::format("value,{}", count));
        if (single && token && plain->mItemType_() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("battlepass_gems", fmt::format("value,{}", count));
        if (GameManager* gm = LiveGameManager())
            gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "local_battlepass_reward", count, true);
    }
}

bool BattlePass::BuyPass() {
    const GameRunningData* model = LiveRunningData();
    // An owned pass is refused before the product lookup, so a second press after the purchase
    // cannot start another payment.
    if (!model || model->mHasPassToken_) return false;
    const auto product = OfferPayment::ProductOfType(kChargeType);
    if (!product) {
        engine::Log::Warning("battle pass: no product of the pass; nothing paid");
        return false;
    }
    // The pass's grant is its kind's bookkeeping: the payload carries nothing.
    return OfferPayment::Pay(product->payID, BackEnd::NewPaymentItems());
}

bool BattlePass::IsPassResult(const std::string& argument) {
    return OfferPayment::ChargeTypeOf(argument) == kChargeType;
}

// ---- Bg_Reward_ItemSAComponent ----

void Bg_Reward_ItemSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("Bg_Reward_ItemSAComponent", transform());
    bind(Reward_Free, "Reward_Free", "Reward_Free", "Button");
    bind(Reward_Token, "Reward_Token", "Reward_Token", "Button");
    bind(SkeloFree, "SkeloFree", "Reward_Free/SkeloFree", "SkeletonGraphic");
    bind(SkeloToken, "SkeloToken", "Reward_Token/SkeloToken", "SkeletonGraphic");
    bind(Icon_Item_Free, "Icon_Item_Free", "Reward_Free/Icon_Item_Free", "Image");
    bind(Icon_Item_Token, "Icon_Item_Token", "Reward_Token/Icon_Item_Token", "Image");
    bind(Text_TMP_ItemNum_Free, "Text_TMP_ItemNum_Free", "Reward_Free/Text_TMP_ItemNum_Free", "Text");
    bind(Text_TMP_ItemNum_Token, "Text_TMP_ItemNum_Token", "Reward_Token/Text_TMP_ItemNum_Token", "Text");
    bind(Img_Canlaim_Free, "Img_Canlaim_Free", "Reward_Free/Img_Canlaim_Free", "GameObject");
    bind(CanClaim_Token, "CanClaim_Token", "Reward_Token/CanClaim_Token", "GameObject");
    bind(Img_GotRewoard_Free, "Img_GotRewoard_Free", "Reward_Free/Img_GotRewoard_Free", "GameObject");
    bind(GotRewoard_Token, "GotRewoard_Token", "Reward_Token/GotRewoard_Token", "GameObject");
    bind(LockMask_Free, "LockMask_Free", "Reward_Free/LockMask_Free", "GameObject");
    bind(LockMask_Token, "LockMask_Token", "Reward_Token/LockMask_Token", "GameObject");
    bind(Text_TMP_Token_Level_Pre, "Text_TMP_Token_Level_Pre", "Text_TMP_Token_Level_Pre", "Text");
}

void Bg_Reward_ItemSAComponent::Start() {
    // InitWithData calls this directly, and it may run again later; a second pair of listeners
    // would run the claim twice for one click.
    if (wired_) return;
    wired_ = true;
    if (Reward_Free) Reward_Free->onClick().AddListener([this] { ClaimFree(); });
    if (Reward_Token) Reward_Token->onClick().AddListener([this] { ClaimToken(); });
}

void Bg_Reward_ItemSAComponent::ShowReward(const std::shared_ptr<BaseItemData>& item, int count, engine::Button* button,
                                           engine::Image* icon, engine::Text* label, engine::SkeletonGraphic* skelo) {
    GameRunningData* model = LiveRunningData();
    // The amount comes from the award and not from the item, so it is shown even when no item
    // could be made.
    WidgetSupport::SetText(label, fmt::format("x{}", count));
    if (!item) return;
    // Equipment also gets the background of its quality, drawn on the button's own image.
    if (const auto* equipment = dynamic_cast<const BaseEquipmentData*>(item.get()); equipment && model && button)
        if (auto* picture = button->GetComponent<engine::Image>())
            model->GetBackIconByType(equipment->mQualityType_, WidgetSupport::IntoImage(picture));
    if (skelo && skelo->animationState()) skelo->animationState()->SetAnimation(0, "animation2", true);
    if (icon) item->GetIcon(WidgetSupport::IntoImage(icon));
}

void Bg_Reward_ItemSAComponent::InitWithData(const PassAward& data, int index, bool /*active*/) {
    // Binding has to come first, because the listeners and every label below use the bound fields.
    BindUIComponents();
    Start();
    mIndex = index;
    // Levels count from 0 in the code and from 1 on screen.
    WidgetSupport::SetText(Text_TMP_Token_Level_Pre.get(), std::to_string(index + 1));
    GameRunningData* model = LiveRunningData();
    const bool hasFree = BattlePass::HasReward(data.mNormalAward_);
    const bool hasToken = BattlePass::HasReward(data.mTokenAward_);
    ScreenControls::SetShown(Reward_Free, hasFree);
    ScreenControls::SetShown(Reward_Token, hasToken);
    // These items serve both the display and a single claim. A null item, for an empty award or
    // without a model, makes RefreshState skip that track and its claim method refuse.
    mNormalItemData = hasFree && model ? BattlePass::MakeReward(*model, data.mNormalAward_) : nullptr;
    mTokenItemData = hasToken && model ? BattlePass::MakeReward(*model, data.mTokenAward_) : nullptr;
    if (hasFree)
        ShowReward(mNormalItemData, std::get<2>(data.mNormalAward_), Reward_Free.get(), Icon_Item_Free.get(),
                   Text_TMP_ItemNum_Free.get(), IsKeyItem(data.mNormalAward_) ? SkeloFree.get() : nullptr);
    if (hasToken)
        ShowReward(mTokenItemData, std::get<2>(data.mTokenAward_), Reward_Token.get(), Icon_Item_Token.get(),
                   Text_TMP_ItemNum_Token.get(), IsKeyItem(data.mTokenAward_) ? SkeloToken.get() : nullptr);
    RefreshState();
}

// Redraws the row from the model alone, so it can be called after any change: a claim here, a
// claim of everything or a purchase. A track without an item is left as it is.
void Bg_Reward_ItemSAComponent::RefreshState() {
    GameRunningData* model = LiveRunningData();
    const auto* levels = model ? model->GetPassAwardList() : nullptr;
    if (!model || !levels) return;
    mActive = BattlePass::Reached(*model, *levels, mIndex);
    const bool freeClaimed = HasBit(model->mNormalPassBit_, mIndex);
    const bool tokenClaimed = HasBit(model->mTokenPassBit_, mIndex);
    const bool pass = model->mHasPassToken_;
    auto pointer = [](engine::Button* b, bool on) {
        if (!b) return;
        // The button and its UI_EventExtend are switched together, so the two never disagree about
        // whether the reward can be pressed.
        b->SetInteractable(on);
        if (auto* extend = b->GetComponent<UI_EventExtend>()) extend->SetEnabled(on);
    };
    if (mNormalItemData) {
        const bool claimable = mActive && !freeClaimed;
        pointer(Reward_Free.get(), claimable);
        ScreenControls::SetShown(Img_Canlaim_Free, claimable);
        ScreenControls::SetShown(Img_GotRewoard_Free, freeClaimed);
        ScreenControls::SetShown(LockMask_Free, !mActive);
    }
    if (mTokenItemData) {
        // Without the pass the button stays live at every level, even one not reached, because a
        // press then opens the purchase popup. With the pass it is live only for a reached,
        // unclaimed reward.
        pointer(Reward_Token.get(), !pass || (mActive && !tokenClaimed));
        ScreenControls::SetShown(CanClaim_Token, pass && mActive && !tokenClaimed);
        ScreenControls::SetShown(GotRewoard_Token, tokenClaimed);
        // The lock goes away only when both conditions hold: with the pass bought at level 5,
        // level 8 still shows it.
        ScreenControls::SetShown(LockMask_Token, !mActive || !pass);
    }
    // The top bar and the menu pages redraw; the argument names what changed.
    FireRefreshEvent("default", "RefreshBattlePass");
}

// Checks the whole condition again instead of relying on the button, since the model may have
// changed after the last redraw.
void Bg_Reward_ItemSAComponent::ClaimFree() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    const auto* levels = model ? model->GetPassAwardList() : nullptr;
    // `levels` is null whenever the model is, so this test also covers the uses of `model` below.
    if (!gm || !levels || !mNormalItemData || !BattlePass::Reached(*model, *levels, mIndex) ||
        HasBit(model->mNormalPassBit_, mIndex))
        return;
    // The bit and the grant are one step: the grant saves what it marks.
    SetBit(model->mNormalPassBit_, mIndex);
    RefreshState();
    // The row has redrawn itself; this event makes UI_Token decide again whether anything is left
    // for its claim-all button.
    FireRefreshEvent("UI_Token_RefreshUI");
    const auto granted = gm->GrantItems({mNormalItemData}, "gem_BattlePass", true);
    UI_Manager* ui = UI_Manager::GetInstance();
    // The window is looked up after the grant, so that one opened by the grant can be found;
    // without a UI manager null is passed.
    gm->CheckShowTokenBuy(ui ? ui->GetWindow<engine::GameObject>("UI_GotItem") : nullptr);
    for (const auto& item : granted)
        if (item) BattlePass::TrackReward(*item, true, false);
    // The next claim's display gets an item of its own.
    mNormalItemData = BattlePass::MakeReward(*model, (*levels)[static_cast<std::size_t>(mIndex)].mNormalAward_);
}

// Does two jobs: without the pass a press opens the purchase popup and claims nothing; with it,
// the reward is claimed in the same order as a free one.
void Bg_Reward_ItemSAComponent::ClaimToken() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    const auto* levels = model ? model->GetPassAwardList() : nullptr;
    if (!gm || !levels || !mTokenItemData) return;
    if (!model->mHasPassToken_) {
        // Levels without a free reward can never be claimed on the free track, so they are counted
        // apart and added as done.
        int claimed = 0;
        int withoutFree = 0;
        for (int i = 0; i < static_cast<int>(levels->size()); ++i) {
            if (!BattlePass::HasReward((*levels)[static_cast<std::size_t>(i)].mNormalAward_))
                ++withoutFree;
            else if (HasBit(model->mNormalPassBit_, i))
                ++claimed;
        }
        // True when nothing is left on the free track: of 30 levels, 5 without a free reward plus
        // 25 claimed make 30. Exactly two claims give false whatever the sum is. The popup chooses
        // its text by this flag.
        const bool lastTag = claimed != 2 && claimed + withoutFree >= static_cast<int>(levels->size());
        OpenWindow<UI_TokenBuy_Popup>(UI_TokenBuy_Popup::kName, "PopUp",
                                      [lastTag](UI_TokenBuy_Popup& popup) { popup.SetmLastTag(lastTag); });
        return;
    }
    if (!BattlePass::Reached(*model, *levels, mIndex) || HasBit(model->mTokenPassBit_, mIndex)) return;
    // The bit is set before the grant, as for the free track, so that a save made by the grant
    // already holds the claim.
    SetBit(model->mTokenPassBit_, mIndex);
    RefreshState();
    FireRefreshEvent("UI_Token_RefreshUI");
    const auto granted = gm->GrantItems({mTokenItemData}, "gem_BattlePass", true);
    // Both flags are true here, so diamonds from this claim are reported as well.
    for (const auto& item : granted)
        if (item) BattlePass::TrackReward(*item, true, true);
    // The item just granted is no longer this row's; a fresh one takes its place for the display.
    mTokenItemData = BattlePass::MakeReward(*model, (*levels)[static_cast<std::size_t>(mIndex)].mTokenAward_);
}

// ---- UI_Token ----

void UI_Token::Init() {
    // The formats are taken from the labels before InitUI writes finished text over them; read
    // later, the placeholders would be gone.
    mRemainingText = WidgetSupport::LabelFormat(Text_Event_Time.get());
    nameFormat_ = WidgetSupport::LabelFormat(Text_Event_Name.get());
    killFormat_ = WidgetSupport::LabelFormat(Text_TMP_KillTips.get());
    // The window's order is capped, and the manager's order is set to match, so that windows
    // opened afterwards are numbered from kNextSortingOrder.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder) {
        canvas->SetSortingOrder(kMaxSortingOrder);
        UI_Manager::ResetWindowsSortingOder(kNextSortingOrder);
    }
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (gm) gm->ShowOrHideMainMenu(false);
    // Set as soon as the main menu is hidden, because OnDestroy shows the menu again only when
    // this is true. That covers the early close below as well.
    built_ = true;
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Back(); });
    if (Btn_ClaimAll) Btn_ClaimAll->onClick().AddListener([this] { ClaimAll(); });
    if (Btn_BuyToken) Btn_BuyToken->onClick().AddListener([] { BattlePass::BuyPass(); });
    RegisterBackKey([this] { Back(); });
    // The callbacks hold `this`, so they must be removed before the window is gone; OnDestroy does
    // that through the same game object.
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { OnPaymentResult(a); }, "PaymentResultWithPayload");
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshUI(); }, "UI_Token_RefreshUI");
    }
    mBattlePassConfig_ = model ? model->mBattlePassConfig : nullptr;
    mChargeInfo = OfferPayment::ProductOfType(BattlePass::kChargeType);
    passDataList = model ? model->GetPassAwardList() : nullptr;
    // Opened without a running season (the chest slots do not check): nothing to show.
    if (!mBattlePassConfig_ || !passDataList || passDataList->empty()) {
        engine::Log::Warning("UI_Token: no battle-pass season runs; the window closes");
        CloseWindow();
        return;
    }
    // The first level counts as reached once the window has been opened.
    if (model->mPassKillCount_ < passDataList->front().mKillCount_)
        model->mPassKillCount_ = passDataList->front().mKillCount_;
    // The order matters: InitUI ends in RefreshUI, which finds the level to scroll to, and the
    // rows have to exist before the list is moved.
    InitUI();
    InitScrollView();
    AutoScrollToWillGetItem();
}

void UI_Token::InitUI() {
    GameRunningData* model = LiveRunningData();
    if (!model || !passDataList) return;
    WidgetSupport::SetText(Text_Event_Name.get(), engine::StringFormat::Format(nameFormat_, model->mPassSeasonInt_));
    shownTime_ = RemainingOf(mBattlePassConfig_.get());
    WidgetSupport::SetText(Text_Event_Time.get(), engine::StringFormat::Format(mRemainingText, shownTime_));
    const int kills = model->mPassKillCount_;
    // The starting values describe a finished season: all levels reached and a full bar. The loop
    // replaces them only if it meets a level that is still open.
    int before = 0;
    int reached = static_cast<int>(passDataList->size());
    float bar = 1.0f;
    for (int i = 0; i < static_cast<int>(passDataList->size()); ++i) {
        const int need = (*passDataList)[static_cast<std::size_t>(i)].mKillCount_;
        // Each level's own need is taken off in turn. With needs of 10, 20 and 30 and 25 kills,
        // the first level uses 10 and leaves 15 of 20: one level reached, the bar at 0.75 and 10 +
        // 20 - 25 = 5 kills to go.
        if (kills - before < need) {
            reached = i;
            bar = need > 0 ? static_cast<float>(kills - before) / static_cast<float>(need) : 1.0f;
            WidgetSupport::SetText(Text_TMP_KillTips.get(),
                                   engine::StringFormat::Format(killFormat_, before + need - kills));
            break;
        }
        before += need;
    }
    WidgetSupport::SetText(Text_TMP_Level.get(), std::to_string(reached));
    // With every level reached the tip was never filled in, so it is hidden.
    ScreenControls::SetShown(Text_TMP_KillTips, reached < static_cast<int>(passDataList->size()));
    if (Token_Level_FillArea) Token_Level_FillArea->SetFillAmount(bar);
    WidgetSupport::SetText(Text_TMP_MedalPrice.get(), mChargeInfo ? mChargeInfo->price_real : std::string());
    RefreshUI();
}

// Updates the buttons below the list and leaves the rows alone; whoever changes the claims has to
// redraw the rows too.
void UI_Token::RefreshUI() {
    GameRunningData* model = LiveRunningData();
    if (!model || !passDataList) return;
    int claimable = -1;
    // Stops at the first level with something to claim, which is enough to choose the button and
    // gives the lowest level to scroll to.
    for (int i = 0; i < static_cast<int>(passDataList->size()) && claimable < 0; ++i) {
        if (!BattlePass::Reached(*model, *passDataList, i)) continue;
        const PassAward& level = (*passDataList)[static_cast<std::size_t>(i)];
        // A token reward counts only when the pass is owned; otherwise the claim-all button would
        // be shown with nothing to give.
        const bool token =
            model->mHasPassToken_ && BattlePass::HasReward(level.mTokenAward_) && !HasBit(model->mTokenPassBit_, i);
        const bool free = BattlePass::HasReward(level.mNormalAward_) && !HasBit(model->mNormalPassBit_, i);
        if (token || free) claimable = i;
    }
    ScreenControls::SetShown(Btn_ClaimAll, claimable >= 0);
    ScreenControls::SetShown(Btn_ClaimAll_Dis, claimable < 0);
    // -1 means not chosen yet. The level is kept once it is found, so later claims do not change
    // it.
    if (claimable >= 0 && mAutoScrollIndex == -1) mAutoScrollIndex = claimable;
    ScreenControls::SetShown(Btn_BuyToken, !model->mHasPassToken_);
    ScreenControls::SetShown(Text_TMP_Holder, model->mHasPassToken_);
    // The buttons above were shown or hidden, so the group is laid out again at once instead of
    // keeping the old spacing.
    if (BtnGroup)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(BtnGroup->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UI_Token::InitScrollView() {
    passItemList.clear();
    if (!Bg_Reward_Item || !passDataList) return;
    engine::Transform* parent = Bg_Reward_Item->transform()->parent();
    for (int i = 0; i < static_cast<int>(passDataList->size()); ++i) {
        // The template itself serves as the first row, and only the later levels get copies placed
        // under the same parent.
        Bg_Reward_ItemSAComponent* row = Bg_Reward_Item.get();
        if (i > 0) {
            engine::GameObject* copy = engine::Object::Instantiate(Bg_Reward_Item->gameObject(), parent);
            row = copy ? copy->GetComponent<Bg_Reward_ItemSAComponent>() : nullptr;
        }
        // A failed copy is skipped, so a position in passItemList need not equal the level; each
        // row keeps its own mIndex for that.
        if (!row) continue;
        row->InitWithData((*passDataList)[static_cast<std::size_t>(i)], i, false);
        passItemList.push_back(row);
    }
}

void UI_Token::AutoScrollToWillGetItem() {
    // The first three levels need no scrolling, and the same test covers -1, when nothing can be
    // claimed. Level index 5 moves the content by five row heights.
    if (mAutoScrollIndex <= 2 || !Reward_ItemList) return;
    if (engine::RectTransform* content = Reward_ItemList->content())
        content->SetLocalPosition({0.0f, static_cast<float>(mAutoScrollIndex) * kRowHeight, 0.0f});
}

// Collects first and marks afterwards, using items of its own, so the rows keep theirs for
// display. A level can add two items, the token reward before the free one.
void UI_Token::ClaimAll() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (closed_ || !model || !gm || !passDataList) return;
    std::vector<std::shared_ptr<BaseItemData>> list;
    int tokenBits = 0;
    int freeBits = 0;
    for (int i = 0; i < static_cast<int>(passDataList->size()); ++i) {
        if (!BattlePass::Reached(*model, *passDataList, i)) continue;
        const PassAward& level = (*passDataList)[static_cast<std::size_t>(i)];
        if (model->mHasPassToken_ && BattlePass::HasReward(level.mTokenAward_) && !HasBit(model->mTokenPassBit_, i))
            if (auto item = BattlePass::MakeReward(*model, level.mTokenAward_)) {
                // The bit is noted only once the item exists, so a reward that could not be made
                // stays unclaimed.
                list.push_back(item);
                SetBit(tokenBits, i);
            }
        if (BattlePass::HasReward(level.mNormalAward_) && !HasBit(model->mNormalPassBit_, i))
            if (auto item = BattlePass::MakeReward(*model, level.mNormalAward_)) {
                list.push_back(item);
                SetBit(freeBits, i);
            }
    }
    // Without this a press with nothing to claim would still run a grant of no items.
    if (list.empty()) return;
    // The masks are merged before the grant for the same reason as in a single claim: a save made
    // by the grant has to include them.
    model->mTokenPassBit_ |= tokenBits;
    model->mNormalPassBit_ |= freeBits;
    RefreshUI();
    for (Bg_Reward_ItemSAComponent* row : passItemList)
        if (row) row->RefreshState();
    const auto granted = gm->GrantItems(list, "gem_BattlePassAll", true);
    // This is no single claim, so gold is reported but diamonds are not.
    for (const auto& item : granted)
        if (item) BattlePass::TrackReward(*item, false, false);
}

void UI_Token::Update() {
    // Looking at the clock every kCheckFrames frames is enough for a text that changes at most
    // once a second.
    if (closed_ || !built_ || engine::Time::frameCount() % kCheckFrames != 0) return;
    CheckSeason();
}

void UI_Token::CheckSeason() {
    if (closed_ || !mBattlePassConfig_) return;
    // The end time is in milliseconds, as is the time stamp asked for with `true`; the one asked
    // for with `false` below is in seconds, hence the division by 1000.
    if (mBattlePassConfig_->expiretime() < ServerClock::GetTimeStamp(true)) {
        CloseWindow();
        return;
    }
    // The text is made only when the shown second changes.
    const auto second = static_cast<std::int64_t>(mBattlePassConfig_->expiretime() / 1000) -
                        static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    if (second == shownSecond_) return;
    shownSecond_ = second;
    std::string remaining = RemainingOf(mBattlePassConfig_.get());
    // The text may stay the same over several seconds if it shows coarser units, and then the
    // label is left alone.
    if (remaining == shownTime_) return;
    shownTime_ = std::move(remaining);
    WidgetSupport::SetText(Text_Event_Time.get(), engine::StringFormat::Format(mRemainingText, shownTime_));
}

void UI_Token::OnPaymentResult(const std::string& argument) {
    // Results of other purchases arrive through the same event and are ignored.
    if (closed_ || !BattlePass::IsPassResult(argument)) return;
    // The redraw reads mHasPassToken_ from the model, so the purchase has to be recorded there
    // before this event is sent.
    RefreshUI();
    for (Bg_Reward_ItemSAComponent* row : passItemList)
        if (row) row->RefreshState();
    FireRefreshEvent("ChestBox_CheckOnQueue");
}

// Leaving by the button or the back key also refreshes the play page's tips; a close because the
// season ended goes straight to CloseWindow and sends no such event.
void UI_Token::Back() {
    if (closed_) return;
    FireRefreshEvent("Page_Play_RefreshPassTips");
    CloseWindow();
}

void UI_Token::CloseWindow() {
    if (closed_) return;
    // Set before the close begins, so a click, an event or an update that still arrives in the
    // meantime finds the window closed and does nothing.
    closed_ = true;
    CloseRefusingClicks();
}

void UI_Token::OnDestroy() {
    // The window can also be destroyed without CloseWindow, so the flag is set here again.
    closed_ = true;
    if (GameManager* gm = LiveGameManager(); gm && built_) {
        // Uploading once here covers all claims made while the window was open.
        gm->UpLoadUserData(false);
        gm->Sync();
        gm->ShowOrHideMainMenu(true);
    }
    // IsInstantiated is asked first because the window may be destroyed when no manager exists any
    // more.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Token_Generated::OnDestroy();
}

// ---- UI_TokenBuy_Popup ----

void UI_TokenBuy_Popup::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    // A click on the panel closes the popup just like the close button.
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    if (Btn_YellowFull) Btn_YellowFull->onClick().AddListener([] { BattlePass::BuyPass(); });
    RegisterBackKey([this] { CloseWindow(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& a) {
                // The pass has only one purchase, so once its result is in, the offer has no
                // further use.
                if (BattlePass::IsPassResult(a)) CloseWindow();
            },
            "PaymentResultWithPayload");
    // The flag is read only here, so the opener's SetmLastTag has to run before Init; a later
    // change would not alter the texts.
    ScreenControls::SetShown(Text_Unlock, !mLastTag);
    ScreenControls::SetShown(Text_MaxLevel, mLastTag);
    mChargeInfo = OfferPayment::ProductOfType(BattlePass::kChargeType);
    WidgetSupport::SetText(Text_Price.get(), mChargeInfo ? mChargeInfo->price_real : std::string());
    // A pass without a product cannot be bought here.
    if (!mChargeInfo) ScreenControls::SetShown(Btn_YellowFull, false);
    const GameRunningData* model = LiveRunningData();
    // A borrowed pointer into the model, used only within this method; the popup draws the time
    // left once and does not count down.
    const BattlePassConfig* season = model ? model->mBattlePassConfig.get() : nullptr;
    ScreenControls::SetShown(Text_Event_Time, season != nullptr);
    if (season)
        WidgetSupport::SetText(
            Text_Event_Time.get(),
            engine::StringFormat::Format(WidgetSupport::LabelFormat(Text_Event_Time.get()), RemainingOf(season)));
}

void UI_TokenBuy_Popup::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    // Both ways to close are switched off along with the flag, so nothing on the popup reacts
    // while it goes away.
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Panel) Panel->SetEnabled(false);
    CloseRefusingClicks();
}

void UI_TokenBuy_Popup::OnDestroy() {
    closed_ = true;
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    // The generated base is torn down last, after the popup's own callback has been removed.
    UI_TokenBuy_Popup_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(Bg_Reward_ItemSAComponent);
ENGINE_REGISTER_TYPE(UI_Token);
ENGINE_REGISTER_TYPE(UI_TokenBuy_Popup);

}  // namespace game
