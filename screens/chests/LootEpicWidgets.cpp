/*
 * Runs the lottery's small widgets. The prize cells take their data through InitWithData and draw
 * it in Start by way of DrawPrize, so the data has to arrive first. A milestone chest compares the
 * spin total and the claimed list in GameManager with its own row, and a tap either opens the info
 * pop-up or claims the rewards. The ticket panel clones one row per available pack, and each row
 * shows its rewards as icons and starts the payment.
 */
#include "screens/chests/LootEpicWidgets.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/LootEpicRules.h"
#include "screens/chests/LootTicket_ItemSAComponent.h"
#include "screens/equipment/EquipmentSprites.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace game {

namespace {

using equipmentsprites::Into;

constexpr float kEquipmentIconScale = 0.6f;
constexpr int kGemsMilestone = 10;
// Looked up by a milestone's mIndex_, so the order has to follow the milestone rows.
constexpr std::array<const char*, 5> kMilestoneEvents = {"Epictreasure_10", "Epictreasure_25", "Epictreasure_50",
                                                         "Epictreasure_100", "Epictreasure_200"};

void SetScale(engine::Image* image, float scale) {
    if (image) image->transform()->SetLocalScale({scale, scale, scale});
}

// Takes the group first, while InvokeRefreshEvent takes the argument first; the swap happens here.
// Does nothing when there is no UI_Manager.
void Fire(const std::string& group, const std::string& argument) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
}

}  // namespace

namespace lootepic {

int ShownCount(const BaseItemData& prize) {
    const bool exp = prize.mDataTypeIndex_ == ItemTable::kItem && prize.mDataIndex_ == static_cast<int>(ItemType::eExp);
    GameRunningData* model = LiveRunningData();
    // Only experience is a percentage; other items, and experience while no model is live, keep
    // their raw count.
    if (!exp || !model) return prize.mCount_();
    // The product is taken in double, so a large need times the count does not overflow int. A
    // need of 1010 with a count of 10 gives 101.
    return static_cast<int>(std::ceil(static_cast<double>(model->GetCurRankUpgradeExp()) * prize.mCount_() / 100.0));
}

void DrawPrize(const BaseItemData& prize, const std::string& count, engine::Text* countLabel, engine::Image* bg,
               engine::Image* icon, engine::Image* skillBg, engine::Image* skillIcon) {
    WidgetSupport::SetText(countLabel, count);
    // The runtime type decides the layout: whatever is not a BaseEquipmentData is drawn as a plain
    // item without backgrounds.
    const auto* piece = dynamic_cast<const BaseEquipmentData*>(&prize);
    GameRunningData* model = LiveRunningData();
    if (!piece) {
        WidgetSupport::SetActive(bg, false);
        WidgetSupport::SetActive(skillBg, false);
        SetScale(icon, 1);
        prize.GetIcon(Into(icon, false));
        return;
    }
    WidgetSupport::SetActive(bg, true);
    // The background sprite comes from the model, so without one the image keeps the sprite it
    // had.
    if (model) model->GetBackIconByType(piece->mQualityType_, Into(bg, false));
    if (piece->mGoodType_ == GoodType::eSkillEq) {
        WidgetSupport::SetActive(icon, false);
        WidgetSupport::SetActive(skillBg, true);
        prize.GetIcon(Into(skillIcon, false));
        prize.GetSkillBack(Into(skillBg, false));
        // Returns before the code below, which would hide skillBg and show the normal icon again.
        return;
    }
    WidgetSupport::SetActive(skillBg, false);
    WidgetSupport::SetActive(icon, true);
    SetScale(icon, kEquipmentIconScale);
    prize.GetIcon(Into(icon, false));
}

}  // namespace lootepic

void LootEpic_Wheel_ItemSAComponent::InitWithData(int index, std::shared_ptr<BaseItemData> data) {
    mIndex = index;
    mData = std::move(data);
}

void LootEpic_Wheel_ItemSAComponent::Start() {
    LootEpic_Wheel_ItemSAComponent_Generated::Start();
    // Without data the cell keeps the look it was built with.
    if (mData)
        lootepic::DrawPrize(*mData, ScreenControls::FormatOne("x{0}", mData->mCount_()), Text_TMP.get(), Img_Bg.get(),
                            Img_Icon.get(), SkillBg.get(), SkillIcon.get());
}

void WheelRewardSAComponent::InitWithData(std::shared_ptr<BaseItemData> data) {
    mData = std::move(data);
}

void WheelRewardSAComponent::Start() {
    WheelRewardSAComponent_Generated::Start();
    if (mData)
        lootepic::DrawPrize(*mData, ScreenControls::FormatOne("x{0}", mData->mCount_()), Text_TMP.get(), Img_Bg.get(),
                            Img_Icon.get(), SkillBg.get(), SkillIcon.get());
}

void GrandRewardSAComponent::InitWithData(std::shared_ptr<BaseItemData> data, int index) {
    mData = std::move(data);
    mIndex = index;
}

void GrandRewardSAComponent::Start() {
    GrandRewardSAComponent_Generated::Start();
    // Uses the bare number from ShownCount, so experience appears as the amount worked out for the
    // player's rank and not as a percentage.
    if (mData)
        lootepic::DrawPrize(*mData, std::to_string(lootepic::ShownCount(*mData)), Text_rNum.get(), Img_Bg.get(),
                            Img_Icon.get(), SkillBg.get(), SkillIcon.get());
}

void Icon_TurnChestSAComponent::InitWithData(const GrandTotalAward& data) {
    mData = data;
    const GameManager* gm = LiveGameManager();
    // The claimed mark is read from GameManager here; after that only GetRewards sets it. Call
    // this before RefreshStatus, which does nothing while mData is empty.
    mGotTag = gm && std::find(gm->mGrandTotalGettedIndexs_.begin(), gm->mGrandTotalGettedIndexs_.end(), data.mIndex_) !=
                        gm->mGrandTotalGettedIndexs_.end();
    WidgetSupport::SetText(Text_TurnNum_Chest.get(), std::to_string(data.mNeedTimes_));
}

void Icon_TurnChestSAComponent::Start() {
    Icon_TurnChestSAComponent_Generated::Start();
    if (BtnBox) BtnBox->onClick().AddListener([this] { OnTap(); });
}

// Brings the chest's animation in line with its state. With skeloTrans the change is played as a
// transition; without it the chest goes straight to the resting loop.
void Icon_TurnChestSAComponent::RefreshStatus(bool skeloTrans) {
    const GameManager* gm = LiveGameManager();
    if (!mData || !gm) return;
    // Claimed wins over the spin total. For a need of 25, 24 spins give 1 (locked) and 25 give 3
    // (ready).
    const int state = mGotTag ? 5 : gm->mGrandTotalTimes_ < mData->mNeedTimes_ ? 1 : 3;
    // An unchanged state leaves the running loop alone, so repeated refreshes do not restart it.
    if (state == mSkeloIndex) return;
    mSkeloIndex = state;
    auto* skeleton = SkeloBox ? SkeloBox->GetComponent<engine::SkeletonGraphic>() : nullptr;
    engine::AnimationState* anim = skeleton ? skeleton->animationState() : nullptr;
    if (!anim) return;
    const char* loop = state == 5 ? "bx5" : state == 3 ? "bx3" : "bx1";
    // The even clips lead into the odd loops: bx2 into bx3 for ready, bx4 into bx5 for claimed.
    // Locked has no lead-in, because no state comes before it.
    const char* into = state == 5 ? "bx4" : state == 3 ? "bx2" : nullptr;
    if (skeloTrans && into) {
        anim->SetAnimation(0, into, false);
        // Queued behind the one-shot clip on the same track, so the loop takes over when that clip
        // ends.
        anim->AddAnimation(0, loop, true, 0);
    } else {
        anim->SetAnimation(0, loop, true);
    }
}

void Icon_TurnChestSAComponent::OnTap() {
    const GameManager* gm = LiveGameManager();
    if (!mData || !gm || mGotTag) return;
    // Not reached yet: the tap only asks for the info pop-up, naming the milestone by its index.
    if (gm->mGrandTotalTimes_ < mData->mNeedTimes_) {
        Fire("GrandRewards_Info_Pop", std::to_string(mData->mIndex_));
        return;
    }
    Fire("GrandRewards_Info_Hide", "");
    // The claim comes before the refresh, because RefreshStatus reads the mGotTag set here to
    // reach the claimed state.
    GetRewards(true);
    RefreshStatus(true);
    // Matched by the spins needed, not by the row index.
    if (mData->mNeedTimes_ == kGemsMilestone) NimboSdk::Instance().TrackEvent("EpicTreasure_get_gems", "value, 200");
}

void Icon_TurnChestSAComponent::GetRewards(bool popGotUI) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!mData || !gm || !model || mGotTag) return;
    // Set before anything is granted, so a second call stops at the check above and cannot grant
    // the rewards twice.
    mGotTag = true;
    auto& claimed = gm->mGrandTotalGettedIndexs_;
    // The shared list keeps each index once, even if another path has already added it.
    if (std::find(claimed.begin(), claimed.end(), mData->mIndex_) == claimed.end()) claimed.push_back(mData->mIndex_);
    gm->Sync();
    if (popGotUI && !mData->mAwardList_.empty()) {
        std::vector<std::shared_ptr<BaseItemData>> list;
        for (const auto& award : mData->mAwardList_) {
            if (!award) continue;
            if (LootEpicRules::IsEquipment(*award) && award->mCount_() > 1) {
                // An award of 3 equal pieces goes in as 3 entries of count 1; a single piece or
                // any other item is passed on as the award itself.
                for (auto& piece : LootEpicRules::Pieces(*award, *model)) list.push_back(std::move(piece));
            } else {
                list.push_back(award);
            }
        }
        // Stored with the mark, in the same step: the dialog only shows them.
        gm->GrantItems(list, "gem_LootEpic", true);
    }
    // Index 0 reports Epictreasure_10 and index 4 Epictreasure_200; a row outside that range is
    // still claimed but sends no event here.
    if (mData->mIndex_ >= 0 && mData->mIndex_ < static_cast<int>(kMilestoneEvents.size()))
        NimboSdk::Instance().TrackEvent(kMilestoneEvents[static_cast<std::size_t>(mData->mIndex_)], "");
}

void Panel_LootTicketSAComponent::Build() {
    GameRunningData* model = LiveRunningData();
    if (built_ || !LootTicket_Item || !model) return;
    // Set only once the template and the model are both there, so a call that came too early can
    // be repeated. After that, further calls add no rows.
    built_ = true;
    engine::GameObject* templ = LootTicket_Item->gameObject();
    // The template is only a pattern: it stays hidden, and each clone is switched on once its
    // component is found.
    templ->SetActive(false);
    for (int type = kFirstPack; type <= kLastPack; ++type) {
        auto info = model->GetChargeInfoByType(type);
        // A type without charge info gets no row, so the panel may show fewer packs than the range
        // allows.
        if (!info) continue;
        engine::GameObject* row = engine::Object::Instantiate(templ, templ->transform()->parent());
        auto* item = row ? row->GetComponent<LootTicket_ItemSAComponent>() : nullptr;
        if (!item) continue;
        row->SetActive(true);
        item->InitWithData(std::move(info));
    }
}

// Call once per row: each call adds icons to icons_ and another listener to the buy button.
void LootTicket_ItemSAComponent::InitWithData(std::shared_ptr<ChargePointInfo> info) {
    mChargeInfo = std::move(info);
    if (!mChargeInfo) return;
    WidgetSupport::SetText(Text_Price.get(), mChargeInfo->price_real);
    for (const auto& reward : mChargeInfo->rewards) {
        if (!reward ||
            (reward->mBaseItemType_ != BaseItemType::eItem && reward->mBaseItemType_ != BaseItemType::eEquipment))
            continue;
        engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(reward));
        if (!icon) continue;
        // The icon may be either widget kind. Both casts turn it into a plain display, so that a
        // tap on a reward does not act as it would elsewhere.
        if (auto* equip = dynamic_cast<ItemEquip*>(icon)) equip->JustShowEquipment();
        if (auto* normal = dynamic_cast<ItemNormal*>(icon)) normal->SetClickEnable(false);
        if (Obj_Rewards) icon->transform()->SetParent(Obj_Rewards.get(), false);
        icons_.emplace_back(icon->gameObject());
    }
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            // Checked at the tap and not when the row is built, since the answer may have changed
            // in between.
            if (mChargeInfo && OfferPayment::CanBuy())
                OfferPayment::Pay(mChargeInfo->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo->rewards));
        });
}

// Gives the icons back to the pool before the base class tears down; they hang under this row and
// are borrowed, not owned by it.
void LootTicket_ItemSAComponent::OnDestroy() {
    for (auto& icon : icons_)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    icons_.clear();
    LootTicket_ItemSAComponent_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(LootEpic_Wheel_ItemSAComponent);
ENGINE_REGISTER_TYPE(WheelRewardSAComponent);
ENGINE_REGISTER_TYPE(GrandRewardSAComponent);
ENGINE_REGISTER_TYPE(Icon_TurnChestSAComponent);
ENGINE_REGISTER_TYPE(Panel_LootTicketSAComponent);
ENGINE_REGISTER_TYPE(LootTicket_ItemSAComponent);

}  // namespace game
