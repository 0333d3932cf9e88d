/*
 * Fills one row of the season pass and grants its two rewards, one free and one that needs the
 * pass. InitWithData binds the controls, wires the clicks and builds the reward items, then
 * RefreshState derives the marks from the running data. Whether a reward is claimed is kept as one
 * bit per level in the model, not in the row, so a claim sets its bit, redraws and then grants the
 * item built earlier. While the pass isn't owned, a click on the pass reward opens the purchase
 * popup instead.
 */
#include "screens/offers/Bg_Reward_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/PassAward.h"
#include "online/BackEnd.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "screens/offers/BattlePass.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/UI_TokenBuy_Popup.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <tuple>

namespace game {

namespace {

// An award tuple holds table, row and count. The row is compared with the key types only when the
// table is kItem, since a row number means nothing without its table.
bool IsKeyItem(const std::tuple<int, int, int>& award) {
    const int row = std::get<1>(award);
    return std::get<0>(award) == ItemTable::kItem &&
           (row == static_cast<int>(ItemType::eKeyGood) || row == static_cast<int>(ItemType::eKeyEpic));
}

}  // namespace

// Paths are relative to the row's own transform, and all but the level label sit under one of the
// two buttons. Renaming or moving a child in the layout needs the matching path changed here.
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

// InitWithData calls this directly, and wired_ keeps a second call from adding the listeners
// again. The buttons must be bound by then: wired_ is set even when one is missing, so a later
// call would not wire it.
void Bg_Reward_ItemSAComponent::Start() {
    if (wired_) return;
    wired_ = true;
    if (Reward_Free) Reward_Free->onClick().AddListener([this] { ClaimFree(); });
    if (Reward_Token) Reward_Token->onClick().AddListener([this] { ClaimToken(); });
}

void Bg_Reward_ItemSAComponent::ShowReward(const std::shared_ptr<BaseItemData>& item, int count, engine::Button* button,
                                           engine::Image* icon, engine::Text* label, engine::SkeletonGraphic* skelo) {
    GameRunningData* model = LiveRunningData();
    // Set before the null check, so a reward whose item could not be built still shows its count,
    // such as "x5".
    WidgetSupport::SetText(label, fmt::format("x{}", count));
    if (!item) return;
    // The quality background goes on the button's own image; other kinds of item leave that image
    // as it was.
    if (const auto* equipment = dynamic_cast<const BaseEquipmentData*>(item.get()); equipment && model && button)
        if (auto* picture = button->GetComponent<engine::Image>())
            model->GetBackIconByType(equipment->mQualityType_, WidgetSupport::IntoImage(picture));
    if (skelo && skelo->animationState()) skelo->animationState()->SetAnimation(0, "animation2", true);
    if (icon) item->GetIcon(WidgetSupport::IntoImage(icon));
}

// The index counts from zero and the label from one, so index 0 reads "1". The last argument is
// ignored, because RefreshState works out mActive from the model.
void Bg_Reward_ItemSAComponent::InitWithData(const PassAward& data, int index, bool /*active*/) {
    BindUIComponents();
    Start();
    mIndex = index;
    WidgetSupport::SetText(Text_TMP_Token_Level_Pre.get(), std::to_string(index + 1));
    GameRunningData* model = LiveRunningData();
    const bool hasFree = BattlePass::HasReward(data.mNormalAward_);
    const bool hasToken = BattlePass::HasReward(data.mTokenAward_);
    UI_WindowBase::SetShown(Reward_Free, hasFree);
    UI_WindowBase::SetShown(Reward_Token, hasToken);
    // Stays null when the level has no such reward or there is no running data. RefreshState and
    // the claims read null as nothing to show or grant on that side.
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

// Recomputes the marks from the model each time, so it can be called again after any change to the
// level, the bits or the pass. Without a model or level list the row keeps its last look.
void Bg_Reward_ItemSAComponent::RefreshState() {
    GameRunningData* model = LiveRunningData();
    const auto* levels = model ? model->GetPassAwardList() : nullptr;
    if (!model || !levels) return;
    mActive = BattlePass::Reached(*model, *levels, mIndex);
    const bool freeClaimed = BattlePass::HasBit(model->mNormalPassBit_, mIndex);
    const bool tokenClaimed = BattlePass::HasBit(model->mTokenPassBit_, mIndex);
    const bool pass = model->mHasPassToken_;
    // The button and its UI_EventExtend, if it has one, are switched together so that both agree
    // on whether the reward reacts.
    auto pointer = [](engine::Button* b, bool on) {
        if (!b) return;
        b->SetInteractable(on);
        if (auto* extend = b->GetComponent<UI_EventExtend>()) extend->SetEnabled(on);
    };
    if (mNormalItemData) {
        const bool claimable = mActive && !freeClaimed;
        pointer(Reward_Free.get(), claimable);
        UI_WindowBase::SetShown(Img_Canlaim_Free, claimable);
        UI_WindowBase::SetShown(Img_GotRewoard_Free, freeClaimed);
        UI_WindowBase::SetShown(LockMask_Free, !mActive);
    }
    if (mTokenItemData) {
        // Without the pass the button stays live even on an unreached level, because the click
        // then leads to the purchase. With the pass it is live only while the reward can be
        // claimed: reached and unclaimed is on, reached and claimed is off.
        pointer(Reward_Token.get(), !pass || (mActive && !tokenClaimed));
        UI_WindowBase::SetShown(CanClaim_Token, pass && mActive && !tokenClaimed);
        UI_WindowBase::SetShown(GotRewoard_Token, tokenClaimed);
        // The lock needs both conditions to lift: a reached level without the pass is still
        // masked, and so is an unreached one with it.
        UI_WindowBase::SetShown(LockMask_Token, !mActive || !pass);
    }
    // The top bar and the menu pages redraw; the argument names what changed.
    FireRefreshEvent(RefreshGroups::kDefault, RefreshGroups::kRefreshBattlePass);
}

void Bg_Reward_ItemSAComponent::ClaimFree() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    const auto* levels = model ? model->GetPassAwardList() : nullptr;
    // Checked again here rather than relying on the button's state, so a repeated click finds the
    // bit set and grants nothing. A non-null level list also implies a non-null model.
    if (!gm || !levels || !mNormalItemData || !BattlePass::Reached(*model, *levels, mIndex) ||
        BattlePass::HasBit(model->mNormalPassBit_, mIndex))
        return;
    // The bit and the grant are one step: the grant saves what it marks.
    BattlePass::SetBit(model->mNormalPassBit_, mIndex);
    RefreshState();
    FireRefreshEvent(RefreshGroups::kUI_Token_RefreshUI);
    const auto granted = gm->GrantItems({mNormalItemData}, "gem_BattlePass", true);
    UI_Manager* ui = UI_Manager::GetInstance();
    gm->CheckShowTokenBuy(ui ? ui->GetWindow<engine::GameObject>(WindowNames::kUI_GotItem) : nullptr);
    for (const auto& item : granted)
        if (item) BattlePass::TrackReward(*item, true, false);
    // The next claim's display gets an item of its own.
    mNormalItemData = BattlePass::MakeReward(*model, (*levels)[static_cast<std::size_t>(mIndex)].mNormalAward_);
}

void Bg_Reward_ItemSAComponent::ClaimToken() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    const auto* levels = model ? model->GetPassAwardList() : nullptr;
    if (!gm || !levels || !mTokenItemData) return;
    if (!model->mHasPassToken_) {
        int claimed = 0;
        int withoutFree = 0;
        // Levels with no free reward are counted apart from claimed ones, since ClaimFree never
        // sets a bit for them.
        for (int i = 0; i < static_cast<int>(levels->size()); ++i) {
            if (!BattlePass::HasReward((*levels)[static_cast<std::size_t>(i)].mNormalAward_))
                ++withoutFree;
            else if (BattlePass::HasBit(model->mNormalPassBit_, i))
                ++claimed;
        }
        const bool lastTag = claimed != 2 && claimed + withoutFree >= static_cast<int>(levels->size());
        OpenWindow<UI_TokenBuy_Popup>(UI_TokenBuy_Popup::kName, WidgetSupport::kPopUp,
                                      [lastTag](UI_TokenBuy_Popup& popup) { popup.SetmLastTag(lastTag); });
        return;
    }
    // From here on the pass is owned, and the steps follow ClaimFree: bit first, then redraw, then
    // grant.
    if (!BattlePass::Reached(*model, *levels, mIndex) || BattlePass::HasBit(model->mTokenPassBit_, mIndex)) return;
    BattlePass::SetBit(model->mTokenPassBit_, mIndex);
    RefreshState();
    FireRefreshEvent(RefreshGroups::kUI_Token_RefreshUI);
    const auto granted = gm->GrantItems({mTokenItemData}, "gem_BattlePass", true);
    for (const auto& item : granted)
        if (item) BattlePass::TrackReward(*item, true, true);
    // Rebuilt from the level's award, so the row doesn't keep holding the instance just handed to
    // GrantItems.
    mTokenItemData = BattlePass::MakeReward(*model, (*levels)[static_cast<std::size_t>(mIndex)].mTokenAward_);
}

ENGINE_REGISTER_TYPE(Bg_Reward_ItemSAComponent);

}  // namespace game
