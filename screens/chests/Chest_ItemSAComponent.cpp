/*
 * Takes payment for one box and asks for its reward. SetCost stores the price and picks the badge;
 * a tap on Btn_Open runs Pay, which reads the visible badge to choose between diamonds and the ad
 * or ticket. Both routes end in the same refresh event, carrying the box's position. Play and
 * Animation work on track 0 of the skeleton and do nothing, or return an empty name, when there is
 * none.
 */
#include "screens/chests/Chest_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

// Refresh events carry text, so position 3 travels as "3" and the listener has to parse it.
void Fire(const std::string& event, int value) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(std::to_string(value), event);
}

engine::AnimationState* StateOf(const engine::Ref<engine::GameObject>& skelo) {
    auto* graphic = skelo ? skelo->GetComponent<engine::SkeletonGraphic>() : nullptr;
    return graphic ? graphic->animationState() : nullptr;
}

}  // namespace

void Chest_ItemSAComponent::Awake() {
    Chest_ItemSAComponent_Generated::Awake();
    if (Btn_Open) Btn_Open->onClick().AddListener([this] { Pay(); });
}

void Chest_ItemSAComponent::SetCost(int cost) {
    mGemCost = cost;
    WidgetSupport::SetText(Text_Gem.get(), std::to_string(cost));
    ShowBadges(cost > 0, cost <= 0);
}

// Pay goes by these badges and not by mGemCost, so changing them also changes how the box is paid
// for.
void Chest_ItemSAComponent::ShowBadges(bool gem, bool video) {
    UI_WindowBase::SetShown(Bg_Gem, gem);
    UI_WindowBase::SetShown(Bg_Video, video);
}

void Chest_ItemSAComponent::SetOpenEnabled(bool on) {
    if (Btn_Open) Btn_Open->SetInteractable(on);
}

void Chest_ItemSAComponent::Play(const char* clip) {
    engine::AnimationState* state = StateOf(SkeloBox);
    if (!state) return;
    // The clip is set first and the idle loop queued behind it on the same track, so the loop
    // follows the clip instead of replacing it.
    state->SetAnimation(0, clip, false);
    state->AddAnimation(0, kIdle, true, 0);
}

std::string Chest_ItemSAComponent::Animation() const {
    engine::AnimationState* state = StateOf(SkeloBox);
    const engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : std::string();
}

void Chest_ItemSAComponent::Pay() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Copied because the ad callback runs later: it captures this number and not the box, which
    // may be gone by then.
    const int position = mUiIndex;
    // The diamond badge is tested first and wins if both are showing.
    if (Bg_Gem && Bg_Gem->gameObject()->activeSelf()) {
        if (model->DiamondCount() < mGemCost) {
            if (model->ShowTips(chests::kTipNoDiamonds, true, ""))
                NimboSdk::Instance().TrackEvent("TechnologyBoxBuy_show", "");
            return;
        }
        // The diamonds are taken before the reward is requested. The change is announced as a
        // negative amount, so a cost of 50 is reported as -50.
        model->ConsumeStorageItem(ItemType::eDiamond, mGemCost, true, "gem_LuckyChest");
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "LuckyChestCosumeDiamond", -mGemCost, false);
        Fire(RefreshGroups::kLuckyChest_ReqReward, position);
        NimboSdk::Instance().TrackEvent("TechnologyBox_gems", "value," + std::to_string(mGemCost));
        return;
    }
    if (!Bg_Video || !Bg_Video->gameObject()->activeSelf()) return;
    gm->PopRewardAdOrTicket(
        [position](int, std::function<void()> close) {
            Fire(RefreshGroups::kLuckyChest_ReqReward, position);
            if (close) close();
        },
        {}, 0);
}

ENGINE_REGISTER_TYPE(Chest_ItemSAComponent);

}  // namespace game
