/*
 * Drives one weekday cell of the sign-in week. InitWithData must run before Start, because Start
 * reads the stored reward, item and label key to fill the cell and hook up the button. RefreshUI
 * derives the whole look from the signed bits and today's weekday, so it can be run again at any
 * time, and OnSign runs it right after setting the bit.
 */
#include "screens/modes/Day_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/items/ItemData.h"
#include "platform/anim/Animator.h"
#include "screens/ScreenControls.h"
#include "screens/modes/SignInActions.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

void EnableAnimator(engine::Component* owner) {
    if (!owner) return;
    if (auto* animator = owner->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

}  // namespace

void Day_ItemSAComponent::InitWithData(const signin::Reward& data, int weekday, std::string labelKey) {
    mData = data;
    mIndex = weekday;
    mLabelKey = std::move(labelKey);
    // Stays null when the reward is unknown or its item is not an ItemData; Start then leaves the
    // icon as it is.
    mItemData = std::dynamic_pointer_cast<ItemData>(signin::ItemOf(data));
}

void Day_ItemSAComponent::Start() {
    started_ = true;
    if (Btn_Today) Btn_Today->onClick().AddListener([this] { OnSign(); });
    if (Text_DayX && !mLabelKey.empty()) Text_DayX->SetText(Localizer::Get(mLabelKey));
    if (mItemData && ImgIcon) mItemData->GetIcon(WidgetSupport::IntoImage(ImgIcon.get()));
    WidgetSupport::SetText(Text_RewardNum.get(), fmt::format("x{}", mData.count));
    RefreshUI(false);
    // Tested after RefreshUI, which decides whether the button is visible; only a day that can be
    // signed now gets its animator enabled.
    if (Btn_Today && Btn_Today->gameObject()->activeSelf()) EnableAnimator(this);
}

void Day_ItemSAComponent::RefreshUI(bool animate) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const bool isSigned = signin::IsSigned(gm->mSignBitNum, mIndex);
    const bool today = mIndex == signin::Today();
    UI_WindowBase::SetShown(Text_DayX, !today);
    UI_WindowBase::SetShown(Text_Today, today);
    UI_WindowBase::SetShown(Btn_Today, today && !isSigned);
    UI_WindowBase::SetShown(Bg_Got, isSigned);
    // The stamp plays only for a fresh signature; Start passes false, so a day signed earlier just
    // appears as claimed.
    if (animate && isSigned) signin::PlayStamp(Icon_Got.get());
}

void Day_ItemSAComponent::OnSign() {
    GameManager* gm = LiveGameManager();
    // The order matters: Sign changes the save, so it is reached only while this cell is still
    // today. A button left on screen past midnight does nothing.
    if (!gm || mIndex != signin::Today() || !signin::Sign(mIndex)) return;
    RefreshUI(true);
    signin::Fire(signin::kSigned);
    signin::Grant(mItemData, "gem_DailyReward");
    // The Monday cell sends its collect event once: the flag set here blocks later Mondays and is
    // handed to saveDotData.
    if (mIndex == 1 && !gm->mDailyRewardDot_ && !gm->mCloseDailyReward_) {
        gm->mDailyRewardDot_ = true;
        NimboSdk::Instance().TrackEvent("collect_daily_reward", "");
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
    gm->DoFirstTimeDotLogic("FirstTime30_ClickDailyReward");
}

ENGINE_REGISTER_TYPE(Day_ItemSAComponent);

}  // namespace game
