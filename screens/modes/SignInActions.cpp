/*
 * Carries out a daily sign-in: marks the day in the save data, grants the reward and reports it.
 * Sign sets the mark on the live GameManager and returns true only when the mark is new, so its
 * result can decide whether Grant follows. Grant hands the item over and passes what was really
 * given to Report. Without a live GameManager both do nothing.
 */
#include "screens/modes/SignInActions.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/UI_Manager.h"
#include "ui/links/ItemEnums.h"

#include <fmt/format.h>

namespace game {

namespace signin {

namespace {

constexpr float kStampScale = 3.0f;
constexpr float kStampScaleTime = 0.3f;
constexpr float kStampFadeTime = 0.15f;

// Only an ItemData is reported; null and other kinds fail the cast. Diamonds and gold send an SDK
// event on top of the general goods report.
void Report(GameManager& gm, const std::shared_ptr<BaseItemData>& granted) {
    const auto* item = dynamic_cast<const ItemData*>(granted.get());
    if (!item) return;
    const int count = item->mCount_();
    if (item->mItemType_() == ItemType::eDiamond)
        NimboSdk::Instance().TrackEvent("Signin_gems", fmt::format("value,{}", count));
    else if (item->mItemType_() == ItemType::eGold)
        NimboSdk::Instance().TrackEvent("Signin_coins", fmt::format("value,{}", count));
    gm.GoodsChangeByTypeDoDot(static_cast<int>(item->mItemType_()), "signin_reward", count, false);
}

}  // namespace

void Fire(const std::string& group) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", group);
}

std::shared_ptr<BaseItemData> ItemOf(const Reward& reward) {
    GameRunningData* model = LiveRunningData();
    auto item = model ? model->CreateBaseItem(reward.table, reward.row, reward.count, 1, 0) : nullptr;
    if (!item) engine::Log::Warningf("[SignIn] no reward of table {} row {}", reward.table, reward.row);
    return item;
}

int Today() {
    return WeekdayOf(ServerClock::TimestampToDateTime(ServerClock::GetTimeStamp(true), true).dayOfWeek);
}

void SaveSignInfo() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    gm->SaveSection("SaveSignInfo", gm->mArchiveData_.get(), true, false);
    gm->Sync();
}

bool Sign(int weekday) {
    GameManager* gm = LiveGameManager();
    if (!gm || IsSigned(gm->mSignBitNum, weekday)) return false;
    // Weekday 1 is bit 0, so weekday 3 adds 1 << 2 = 4. The day count is kept apart from the bits
    // and stops at kMaxSignedDays.
    gm->mSignBitNum |= 1 << (weekday - 1);
    if (gm->mSignedDays < kMaxSignedDays) ++gm->mSignedDays;
    SaveSignInfo();
    return true;
}

void Grant(const std::shared_ptr<BaseItemData>& item, const std::string& reason) {
    GameManager* gm = LiveGameManager();
    if (!gm || !item) return;
    // Reports follow the returned list, because a random item is drawn during the grant and the
    // result may differ from the item passed in.
    for (const auto& granted : gm->GrantItems({item}, reason, true)) Report(*gm, granted);
}

void PlayStamp(engine::CanvasGroup* stamp) {
    if (!stamp) return;
    stamp->SetAlpha(0);
    engine::Transform* t = stamp->transform();
    t->SetLocalScale({kStampScale, kStampScale, kStampScale});
    // Both tweens start from the values set above. The fade takes half as long as the shrink, so
    // the stamp is already opaque while it is still landing.
    engine::TransformTweens::Scale(t, 1.0f, kStampScaleTime).SetEase(engine::Ease::InSine);
    engine::UiTweens::Fade(stamp, 1.0f, kStampFadeTime);
}

}  // namespace signin

}  // namespace game
