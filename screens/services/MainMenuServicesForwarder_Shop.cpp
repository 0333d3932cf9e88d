/*
 * Serves the shop's part of the menu: scrolling the shop page to its stage gifts and deciding
 * whether the shop button shows its hint mark. The mark is recomputed at intervals from the login
 * gift, the timed free boxes and the keys held.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/records/TreasureBox.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Page_ShopSAComponent.h"
#include "screens/services/MainMenuServicesForwarder.h"
#include "screens/startup/UI_MainMenu.h"

namespace game {

namespace {

constexpr float kShopBadgeSeconds = 2;
constexpr std::uint64_t kDaySeconds = 86'400;

int Held(const GameRunningData& model, ItemType type) {
    const auto it = model.mAllItemsDic_.find(static_cast<int>(type));
    return it != model.mAllItemsDic_.end() && it->second ? it->second->mCount_() : 0;
}

int WaitSeconds(GameRunningData& model, TreasureType type) {
    const TreasureBox* box = model.GetTreasureBoxDataByType(type);
    return box ? box->mTimimg : 0;
}

}  // namespace

void MainMenuServicesForwarder::ScrollStageGiftRect() {
    if (auto* page = engine::Object::FindObjectOfType<Page_ShopSAComponent>())
        page->StartCoroutine(page->ScrollStageGiftRect());
}

void MainMenuServicesForwarder::PollShopBadge(UI_MainMenu& menu) {
    if (menu.mShopCheckInterval <= kShopBadgeSeconds) return;
    // Reset before the model is looked up, so a poll without a model also waits out a full
    // interval.
    menu.mShopCheckInterval = 0;
    GameManager* gm = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    const std::uint64_t now = ServerClock::GetTimeStamp(false);
    bool on = false;
    if (menu.netGiftData && menu.netGiftData->has_logingift()) {
        const std::uint64_t start = menu.netGiftData->logingift().starttime();
        // A start time of 0 lights the mark at once; otherwise a full day must have passed, 86400
        // seconds exactly being enough.
        on = start == 0 || now - start >= kDaySeconds;
    }
    if (!on && menu.mStartTimingFreeBox) {
        std::int64_t goldWait = WaitSeconds(*model, TreasureType::eTreasureGold);
        std::int64_t legendWait = WaitSeconds(*model, TreasureType::eTreasureLegend);
        if (gm->IsGoldVip()) {
            goldWait /= 2;
            legendWait /= 2;
        }
        // A timestamp of 0 is never due. With last 1000 and wait 600, the box is due from 1601,
        // not at 1600.
        const auto due = [now](std::int64_t last, std::int64_t wait) {
            return last > 0 && last + wait < static_cast<std::int64_t>(now);
        };
        on = due(gm->mLastGoldBoxAdTimestamp_, goldWait) || due(gm->mLastLegendBoxAdTimestamp_, legendWait) ||
             Held(*model, ItemType::eKeyGood) > 0 || Held(*model, ItemType::eKeyEpic) > 0;
    }
    // The count epic box's claimable reward (its screen is not built) adds nothing yet.
    ScreenControls::SetShown(menu.Mark_Hint_Shop, on && model->mAchieveStage_ > 1);
}

}  // namespace game
