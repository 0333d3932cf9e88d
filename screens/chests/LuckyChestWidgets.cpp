/*
 * Drives the closed boxes, the revealed rewards and the grand-prize candidates of the lucky chest.
 * SetCost decides through the badges whether a box costs gems or an ad, and Pay reads that choice
 * back from the badge that is showing. Once paid, a box does not open itself but fires a refresh
 * event with its position; a candidate reports its selection the same way. Listeners are added in
 * Awake, so filling a widget again does not add them twice.
 */
#include "screens/chests/LuckyChestWidgets.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game {

namespace {

using equipmentsprites::Into;

void Fire(const std::string& event, int value) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(std::to_string(value), event);
}

engine::AnimationState* StateOf(const engine::Ref<engine::GameObject>& skelo) {
    auto* graphic = skelo ? skelo->GetComponent<engine::SkeletonGraphic>() : nullptr;
    return graphic ? graphic->animationState() : nullptr;
}

}  // namespace

// ---- a closed box ----

void Chest_ItemSAComponent::Awake() {
    Chest_ItemSAComponent_Generated::Awake();
    if (Btn_Open) Btn_Open->onClick().AddListener([this] { Pay(); });
}

void Chest_ItemSAComponent::SetCost(int cost) {
    mGemCost = cost;
    WidgetSupport::SetText(Text_Gem.get(), std::to_string(cost));
    // A cost of 0 or less turns the box into one opened by watching an ad.
    ShowBadges(cost > 0, cost <= 0);
}

// These badges are more than decoration: Pay chooses the way to pay by which one is active, and
// does nothing when neither is.
void Chest_ItemSAComponent::ShowBadges(bool gem, bool video) {
    ScreenControls::SetShown(Bg_Gem, gem);
    ScreenControls::SetShown(Bg_Video, video);
}

void Chest_ItemSAComponent::SetOpenEnabled(bool on) {
    if (Btn_Open) Btn_Open->SetInteractable(on);
}

// Plays the clip once and then returns to the idle loop queued behind it.
void Chest_ItemSAComponent::Play(const char* clip) {
    engine::AnimationState* state = StateOf(SkeloBox);
    if (!state) return;
    state->SetAnimation(0, clip, false);
    state->AddAnimation(0, kIdle, true, 0);
}

// Gives the name of the clip now on track 0, or an empty string when there is no skeleton or
// nothing is playing.
std::string Chest_ItemSAComponent::Animation() const {
    engine::AnimationState* state = StateOf(SkeloBox);
    const engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : std::string();
}

void Chest_ItemSAComponent::Pay() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Copied to a local so that the ad callback below captures the number and not this widget,
    // which may be gone by the time the ad ends.
    const int position = mUiIndex;
    if (Bg_Gem && Bg_Gem->gameObject()->activeSelf()) {
        // A balance equal to the cost is enough: 30 diamonds pay for a box of 30.
        if (model->DiamondCount() < mGemCost) {
            // The event is sent only if the tip really came up, so repeated taps that show nothing
            // are not counted.
            if (model->ShowTips(chests::kTipNoDiamonds, true, ""))
                NimboSdk::Instance().TrackEvent("TechnologyBoxBuy_show", "");
            return;
        }
        // The gems are taken before the reward is requested; the early returns above leave the
        // balance untouched.
        model->ConsumeStorageItem(ItemType::eDiamond, mGemCost, true, "gem_LuckyChest");
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "LuckyChestCosumeDiamond", -mGemCost, false);
        Fire("LuckyChest_ReqReward", position);
        NimboSdk::Instance().TrackEvent("TechnologyBox_gems", "value," + std::to_string(mGemCost));
        return;
    }
    if (!Bg_Video || !Bg_Video->gameObject()->activeSelf()) return;
    gm->PopRewardAdOrTicket(
        [position](int, std::function<void()> close) {
            // The reward is requested from inside the callback, not when the ad is opened.
            Fire("LuckyChest_ReqReward", position);
            if (close) close();
        },
        {}, 0);
}

// ---- a revealed reward ----

void RewardItemSAComponent::InitWithData(std::shared_ptr<BaseItemData> data, bool epic) {
    mData = std::move(data);
    // Set before the null check, so the effect follows epic even when there is no data.
    ScreenControls::SetShown(Fx_Epic, epic);
    if (!mData) return;
    mData->GetIcon(Into(Img_Icon.get(), false));
    const int count = mData->mCount_();
    // A single item shows no number; the label appears from 2 upwards.
    ScreenControls::SetShown(Text_Count, count > 1);
    WidgetSupport::SetText(Text_Count.get(), std::to_string(count));
    const auto* equip = dynamic_cast<const BaseEquipmentData*>(mData.get());
    // Only equipment has a quality, so other rewards hide the background.
    ScreenControls::SetShown(Img_Bg, equip != nullptr);
    if (GameRunningData* model = LiveRunningData(); equip && model)
        model->GetBackIconByType(equip->mQualityType_, Into(Img_Bg.get(), false));
}

// ---- a grand-prize candidate ----

void EquipItemSAComponent::Awake() {
    EquipItemSAComponent_Generated::Awake();
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] { Fire("LuckyChest_SelectEquip", mIndex); });
}

void EquipItemSAComponent::InitWithData(std::shared_ptr<BaseItemData> data, int index) {
    mData = std::move(data);
    mIndex = index;
    if (!mData) return;
    mData->GetIcon(Into(Img_Icon.get(), false));
    if (GameRunningData* model = LiveRunningData())
        if (const auto* equip = dynamic_cast<const BaseEquipmentData*>(mData.get()))
            model->GetBackIconByType(equip->mQualityType_, Into(Img_Quality.get(), false));
}

ENGINE_REGISTER_TYPE(Chest_ItemSAComponent);
ENGINE_REGISTER_TYPE(RewardItemSAComponent);
ENGINE_REGISTER_TYPE(EquipItemSAComponent);

}  // namespace game
