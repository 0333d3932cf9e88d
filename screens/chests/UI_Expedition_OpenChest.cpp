/*
 * Grants the reward chest of the finished expedition as soon as the window is initialised, then
 * plays the opening over rewards that are already in storage. Init builds the list through
 * RewardsOf, stores it, resets the run, saves and reports, in that order. ShowRewards then waits
 * for the animation, shows the same list in the reward window and finally removes both this window
 * and the expedition's main window.
 */
#include "screens/chests/UI_Expedition_OpenChest.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ISaveLink.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ExpeditionDifficultyData.h"
#include "model/records/ExpeditionModeBoxData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/StringFormat.h"
#include "screens/chests/ChestOpening.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kOpenSeconds = 1.0f;

}  // namespace

// Gives an empty list when there is no running data or no box record for the difficulty; null
// items and items that cannot be created are left out.
std::vector<std::shared_ptr<BaseItemData>> UI_Expedition_OpenChest::RewardsOf(int difficulty) {
    std::vector<std::shared_ptr<BaseItemData>> rewards;
    GameRunningData* model = LiveRunningData();
    ExpeditionModeBoxData* box = model ? model->GetExpeditionModeBoxData(difficulty) : nullptr;
    if (!box) return rewards;
    for (const auto& item : box->mRewardItemDataList_) {
        if (!item) continue;
        // A copy: the chest record stays as it is.
        auto copy = std::dynamic_pointer_cast<BaseItemData>(
            model->CreateBaseItem(item->mDataTypeIndex_, item->mDataIndex_, item->mCount_(), 1, 0));
        if (!copy) continue;
        // For gold the record's count is a multiplier of the idle-gold rate, rounded up: a rate of
        // 12.5 and a count of 3 give 38. Other items keep their count.
        if (item->mItemType_() == ItemType::eGold)
            copy->SetmCount_(static_cast<int>(std::ceil(model->GetTimeCollecGoldVal() * item->mCount_())));
        rewards.push_back(copy);
    }
    return rewards;
}

void UI_Expedition_OpenChest::Init() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!gm || !model) return;
    // Read before the reset below, so skin, rewards and event all refer to the run that has just
    // ended.
    const int difficulty = gm->mCurrentDifficult_;
    if (const ExpeditionDifficultyData* record = model->GetExpeditionDifficultyData(difficulty); record && Text_Title)
        Text_Title->SetText(engine::StringFormat::Format(WidgetSupport::LabelFormat(Text_Title.get()),
                                                         Localizer::Get(record->mBoxName_)));
    const char* skin = difficulty == 0 ? "pt" : (difficulty == 1 ? "zise" : "js");
    chests::Play(chests::SkeletonUnder(Chest_Opened.get()), skin, "box2", false);
    // Granted before the run is reset, so a game that ends now keeps the chest's rewards.
    mRewards = RewardsOf(difficulty);
    // The list is built once and kept, so the amounts stored, reported and shown agree even if the
    // gold rate changes meanwhile.
    for (const auto& item : mRewards) model->AddBaseItemToStorage(item, true, "");
    gm->CheckExpeditionActivityReset(nullptr, true);
    gm->Sync();
    gm->UpLoadUserData(false);
    gm->SaveLink().SaveIfDirty();
    static constexpr const char* kOpened[] = {"yzh_open_uncommon", "yzh_open_rare", "yzh_open_epic"};
    // The clamp keeps the index within the three names: a difficulty of 5 reports as 2.
    NimboSdk::Instance().TrackEvent(kOpened[std::clamp(difficulty, 0, 2)], "");
    for (const auto& item : mRewards) {
        const auto* plain = dynamic_cast<const ItemData*>(item.get());
        if (!plain) continue;
        if (plain->mItemType_() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("yzh_chest_gems", fmt::format("value,{}", plain->mCount_()));
        if (plain->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("yzh_chest_coins", fmt::format("value,{}", plain->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "expedition_openChest", plain->mCount_(),
                                   true);
    }
    StartCoroutine(ShowRewards(this));
}

engine::Routine UI_Expedition_OpenChest::ShowRewards(UI_Expedition_OpenChest* self) {
    co_await engine::WaitForSeconds(kOpenSeconds);
    chests::Play(chests::SkeletonUnder(self->Chest_Opened.get()), nullptr, "box3", true);
    // The routine's own copy stays valid for the callback that fills the reward window.
    const auto rewards = self->mRewards;
    engine::GameObject* dialog = OpenWindow<UI_GotItem>(
        WindowNames::kUI_GotItem, WidgetSupport::kPopUp,
        [&rewards](UI_GotItem& d) { d.InitWithData(BaseItemView::Of(rewards), true, false, ""); });
    // Captures nothing and works by window names, so it does not touch self after the wait.
    const auto closeBoth = [] {
        if (UI_Manager* ui = UI_Manager::GetInstance()) {
            ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
            ui->RemoveWindowByName(WidgetSupport::kPopUp, WindowNames::kUI_Expedition_Main, true);
        }
    };
    // Both windows stay until the player has dismissed the rewards; if the reward window did not
    // open, they are removed straight away.
    if (dialog) co_await GameManager::WaitWindowGone(engine::Ref<engine::GameObject>(dialog));
    closeBoth();
}

ENGINE_REGISTER_TYPE(UI_Expedition_OpenChest);

}  // namespace game
