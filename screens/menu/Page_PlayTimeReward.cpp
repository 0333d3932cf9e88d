/*
 * Runs the play page's idle-reward button: its visibility, elapsed-over-cap text, badge,
 * three-stage animation, collect hint and the local notification for a full wait. InitTimeReward
 * binds the click and the refresh groups, CheckTimeReward opens the button once the talent value
 * is positive, and DoTimeRewardTipsLogic, fed with frame time, redraws the rest every few seconds.
 * The checks ask for a new time text through a flag or the interval, and the next step draws it.
 * The notification latch and the hint count live on the GameManager; the other state belongs to
 * the page.
 */
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/pool/PoolManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/TalentSkill.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "screens/ScreenControls.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <cstdint>
#include <string>

namespace game {

namespace {

// The same key cancels and pushes the notification, so a new schedule replaces the old one instead
// of adding a second.
constexpr const char* kTimeRewardNotification = "OnTimeReward";
constexpr int kDayText = 23, kHourText = 24, kMinuteText = 25;
constexpr int kNoNetTimeTip = 39;
constexpr int kNotificationTitleText = 55, kNotificationContentText = 56;
// The page's interval field starts at 5.1, just above this, so the first step with valid net time
// refreshes at once.
constexpr float kRefreshSeconds = 5.0f;
constexpr float kNotificationDelay = 5.0f;
constexpr std::int64_t kMiddleAfter = 7200, kLargeAfter = 18000;
// Indexed by the stage number worked out in DoTimeRewardTipsLogic, so the order must stay short,
// middle, long wait.
constexpr const char* kStageAnimations[] = {"gj_xiao", "gj_zhong", "gj_da"};

std::string ShowText(int row) {
    GameManager* gm = LiveGameManager();
    return gm ? gm->GetRunningData()->GetShowText(row) : std::string();
}

}  // namespace

// Shows at most two units and drops the rest: 90000 s gives d = 1 and h = 25 - 24 = 1, day and
// hour; 12000 s gives 3 hours 20 minutes; 10800 s gives the hour alone. Under a minute it prints 0
// minutes, and negative input counts as 0.
std::string Page_PlaySAComponent::GetTimeStr(std::int64_t totalSeconds) {
    const std::int64_t t = totalSeconds < 0 ? 0 : totalSeconds;
    const std::int64_t d = t / 86400;
    const std::int64_t h = t / 3600 - 24 * d;
    const std::int64_t m = (t % 3600) / 60;
    if (t >= 86400)
        return h >= 1 ? Format(ShowText(kDayText), d) + " " + Format(ShowText(kHourText), h)
                      : Format(ShowText(kDayText), d);
    if (h < 1) return Format(ShowText(kMinuteText), m);
    return t % 3600 >= 60 ? Format(ShowText(kHourText), h) + " " + Format(ShowText(kMinuteText), m)
                          : Format(ShowText(kHourText), h);
}

void Page_PlaySAComponent::InitTimeReward() {
    // The label's own text is the format, so it must be read before the first refresh overwrites
    // it with a finished time.
    if (Text_TimeRewardTime) StrRewardTime = Text_TimeRewardTime->text();
    if (Btn_TimeReward) Btn_TimeReward->onClick().AddListener([this] { OnTimeRewardClick(); });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        engine::GameObject* owner = gameObject();
        ui->RegisterRefreshEvent(
            owner, [this](const std::string&) { CheckTimeReward(); }, RefreshGroups::kPage_Play_CheckTimeReward);
        ui->RegisterRefreshEvent(
            owner,
            [this](const std::string&) {
                mTimeRewardUpdateInterval_ = 5.1f;
                // A collection starts a new wait: its notification is scheduled again from the new time.
                if (GameManager* gm = GM()) gm->mTimeRewardControl_ = false;
            },
            RefreshGroups::kTimeRewardCollected);
    }
    // The order matters: both calls set the button's visibility, and the second hides it again
    // when the talent is open but net time is not valid.
    CheckTimeReward();
    CheckOfflineRewardShow();
}

void Page_PlaySAComponent::CheckTimeReward() {
    GameManager* gm = GM();
    if (!gm) return;
    // Only ever set to true here, so an open button stays open for the page's life even if the
    // talent value later reads 0.
    if (gm->GetRunningData()->GetTalentChangeVal(TalentType::eTimeCollect) > 0) isTimeRewardOpen = true;
    UI_WindowBase::SetShown(Btn_TimeReward, isTimeRewardOpen);
    UI_WindowBase::SetShown(SkeloTimeReward, isTimeRewardOpen);
    UI_WindowBase::SetShown(Text_TimeRewardTime, isTimeRewardOpen);
    UI_WindowBase::SetShown(Mark_Hint_TimeReward, isTimeRewardOpen && gm->IsShowOfflineRewardTip());
    mIsUpdateTimeReward = true;
}

void Page_PlaySAComponent::CheckOfflineRewardShow() {
    GameManager* gm = GM();
    if (gm && gm->GetRunningData()->GetTalentChangeVal(TalentType::eTimeCollect) > 0)
        UI_WindowBase::SetShown(Btn_TimeReward, ServerClock::NetTimeValid());
}

void Page_PlaySAComponent::DoTimeRewardTipsLogic(float dt) {
    GameManager* gm = GM();
    if (!isTimeRewardOpen || !gm || !ServerClock::NetTimeValid()) return;
    mTimeRewardUpdateInterval_ += dt;
    // Goes on when the interval has run out or a check has asked for a refresh; both triggers are
    // then cleared.
    if (mTimeRewardUpdateInterval_ <= kRefreshSeconds && !mIsUpdateTimeReward) return;
    mTimeRewardUpdateInterval_ = 0;
    mIsUpdateTimeReward = false;
    UI_WindowBase::SetShown(Mark_Hint_TimeReward, gm->IsShowOfflineRewardTip());

    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    // Seconds waited since the stored start. It can be negative if that start lies ahead of now;
    // the text then shows 0 and the stage stays 0.
    const std::int64_t e = now - gm->mOfflineRewardSeconds_;
    const std::int64_t cap = static_cast<std::int64_t>(GameManager::mTimeRewardHours()) * 3600;
    const std::string capText = GetTimeStr(cap);
    NimboSdk& sdk = NimboSdk::Instance();
    // Past the cap the text stays at cap/cap. The latch lets the cancel run once, not on every
    // refresh; a collection clears it.
    if (e > cap) {
        if (Text_TimeRewardTime) Text_TimeRewardTime->SetText(Format(StrRewardTime, capText + "/" + capText));
        if (!gm->mTimeRewardControl_) {
            gm->mTimeRewardControl_ = true;
            sdk.CancelLocalNotification(kTimeRewardNotification);
        }
    } else {
        if (Text_TimeRewardTime) Text_TimeRewardTime->SetText(Format(StrRewardTime, GetTimeStr(e) + "/" + capText));
        if (!gm->mTimeRewardControl_) {
            gm->mTimeRewardControl_ = true;
            sdk.CancelLocalNotification(kTimeRewardNotification);
            // Seconds left until the cap, fixed now and not worked out again when the delayed
            // action runs. The action captures only this number, so it does not depend on the page
            // still being there.
            const std::int64_t delay = cap - e;
            gm->PushActionDelaySeconds(
                [delay] {
                    NimboSdk::Instance().PushLocalNotification(
                        kTimeRewardNotification, ShowText(kNotificationTitleText), ShowText(kNotificationContentText),
                        delay, NimboSdk::LocalPushType::NoCycle, false, "", "");
                },
                kNotificationDelay);
        }
    }

    // Both bounds belong to the lower stage: 7200 s is stage 0, 7201 s stage 1, 18000 s still
    // stage 1, 18001 s stage 2.
    const int stage = e <= kMiddleAfter ? 0 : (e <= kLargeAfter ? 1 : 2);
    // The animation is set only on a change, since setting it at each refresh would restart the
    // loop. The field starts at -1, so the first refresh counts as a change.
    if (stage != skeloState) {
        auto* skeleton = SkeloTimeReward ? SkeloTimeReward->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (skeleton && skeleton->animationState())
            skeleton->animationState()->SetAnimation(0, kStageAnimations[stage], true);
        skeloState = stage;
    }

    if (!mTipsCollectRewardTag && gm->mTimeRewardTipsTimes_ <= 1 && e >= kMiddleAfter + 1 && !mTimeRewardGetTips_) {
        // Set before the template is looked up, so a missing template is logged once per page and
        // not at every refresh.
        mTipsCollectRewardTag = true;
        engine::GameObject* proto = gm->GetProtoTypeObject("Item_Tutorial");
        PoolManager* pool = PoolManager::GetInstance();
        if (!proto) engine::Log::Warning("[Page_Play] the idle-reward hint has no template \"Item_Tutorial\"");
        if (proto && Btn_TimeReward && pool) {
            engine::GameObject* hint = pool->GetPoolObject(engine::Ref<engine::GameObject>(proto));
            if (hint) {
                hint->transform()->SetParent(Btn_TimeReward->transform(), false);
                // A pooled object may still carry the transform of its last use, so position and
                // scale are reset under the new parent.
                hint->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
                hint->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
                mTimeRewardGetTips_ = hint;
                if (UI_Manager* ui = UI_Manager::GetInstance())
                    ui->InvokeRefreshEvent("", RefreshGroups::kRefreshEnterLevelHint);
            }
        }
    }
}

void Page_PlaySAComponent::OnTimeRewardClick() {
    GameManager* gm = GM();
    if (!gm) return;
    if (!ServerClock::NetTimeValid()) {
        gm->GetRunningData()->ShowTips(kNoNetTimeTip, true, "");
        return;
    }
    // A click while the hint is up counts as having seen it. The count stops at 2, from where the
    // hint is no longer offered, and it is saved so that this outlasts the session.
    if (mTimeRewardGetTips_) {
        if (gm->mTimeRewardTipsTimes_ <= 1) ++gm->mTimeRewardTipsTimes_;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        if (PoolManager* pool = PoolManager::GetInstance()) pool->StoreObject(mTimeRewardGetTips_);
        // The object belongs to the pool again, so the page must drop its reference; a later click
        // would otherwise count and store it a second time.
        mTimeRewardGetTips_ = nullptr;
    }
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_TimeReward, WidgetSupport::kPopUp,
                                                         UI_Manager::UIAddType::eSuperposition);
}

}  // namespace game
