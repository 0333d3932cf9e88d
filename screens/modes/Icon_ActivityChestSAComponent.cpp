/*
 * Runs one reward chest of the daily activity bar, from its locked look through the claim to its
 * opened look. InitWithData must come before Start, which reads the award and the position it
 * stores. A click either asks for the info popup or claims through GetRewards, and
 * RefreshExpStatus then brings the animation in line with mGotTag and the manager's activity
 * points. The claimed marks live in the manager's list, so mGotTag is only this chest's copy of
 * that state.
 */
#include "screens/modes/Icon_ActivityChestSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/DailyExpAward.h"
#include "platform/anim/SkeletonGraphic.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/TaskRows.h"
#include "ui/RefreshGroups.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace game {

void Icon_ActivityChestSAComponent::InitWithData(const DailyExpAward* award, int index) {
    mData = award;
    mIndex = index;
    GameManager* gm = LiveGameManager();
    // The conditional yields a temporary copy of the list, kept alive by the const reference;
    // writing to the real list needs a direct reference, as in GetRewards.
    const auto& got = gm ? gm->mDailyTaskRewardIndexes : std::vector<int>{};
    // Claims are matched by the award's own mIndex_, not by the index argument, which serves to
    // recognise the lottery chest.
    mGotTag = award && std::find(got.begin(), got.end(), award->mIndex_) != got.end();
}

bool Icon_ActivityChestSAComponent::ReadyToGet() const {
    GameManager* gm = LiveGameManager();
    // The threshold is inclusive: with 60 points needed, 60 is enough and 59 is not.
    return mData && gm && !mGotTag && gm->mDailyTaskActiveValue >= mData->mNeedExp_;
}

bool Icon_ActivityChestSAComponent::CheckEpicLottoOpen() {
    GameManager* gm = LiveGameManager();
    const auto lotto = gm && gm->GetRunningData() ? gm->GetRunningData()->mEpicLotto : nullptr;
    if (!lotto) return false;
    const std::uint64_t now = gm->GetTimeStamp(true);
    // The start moment counts as open and the end moment as closed.
    return lotto->starttime() <= now && now < lotto->endtime();
}

void Icon_ActivityChestSAComponent::Start() {
    if (BtnBox) BtnBox->onClick().AddListener([this] { OnClick(); });
    if (mData) WidgetSupport::SetText(Text_ActivityNum_Chest.get(), std::to_string(mData->mNeedExp_));
    // The skin is picked once, here, while GetRewards tests the event again at claim time.
    if (mIndex == kLottoChest && CheckEpicLottoOpen() && SkeloBox)
        if (auto* skeleton = SkeloBox->GetComponent<engine::SkeletonGraphic>(); skeleton && skeleton->skeleton())
            skeleton->skeleton()->SetSkin("golden");
    RefreshExpStatus();
}

void Icon_ActivityChestSAComponent::Play(const char* animation) {
    auto* skeleton = SkeloBox ? SkeloBox->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (skeleton && skeleton->animationState()) skeleton->animationState()->SetAnimation(0, animation, true);
}

void Icon_ActivityChestSAComponent::RefreshExpStatus() {
    GameManager* gm = LiveGameManager();
    if (!mData || !gm) return;
    if (mGotTag) {
        // The animation loops, so the check keeps repeated refreshes from restarting it. State 5
        // is final: the branches below never replace it.
        if (mSkeloIndex != 5) {
            Play("bx5");
            mSkeloIndex = 5;
        }
        return;
    }
    if (gm->mDailyTaskActiveValue < mData->mNeedExp_) {
        if (mSkeloIndex == 5) return;
        Play("bx1");
        mSkeloIndex = 1;
        return;
    }
    if (mSkeloIndex == 5) return;
    Play("bx3");
    mSkeloIndex = 3;
}

void Icon_ActivityChestSAComponent::OnClick() {
    if (!mData) return;
    if (mGotTag) return;
    // Also taken when the manager is missing, not just when points are short.
    if (!ReadyToGet()) {
        tasks::Fire(RefreshGroups::kExpRewards_Info_Pop, std::to_string(mData->mIndex_));
        return;
    }
    tasks::Fire(RefreshGroups::kExpRewards_Info_Hide);
    GetRewards(true);
    RefreshExpStatus();
}

std::vector<std::shared_ptr<BaseItemData>> Icon_ActivityChestSAComponent::GetRewards(bool popGotUI) {
    GameManager* gm = LiveGameManager();
    if (!mData || !gm || mGotTag) return {};
    // The mark is set and saved before anything is paid, so a second call stops at the guard above
    // and returns an empty list.
    mGotTag = true;
    auto& got = gm->mDailyTaskRewardIndexes;
    if (std::find(got.begin(), got.end(), mData->mIndex_) == got.end()) got.push_back(mData->mIndex_);
    tasks::SaveTasks();
    tasks::Fire(RefreshGroups::kPage_Play_CheckTaskTips);

    // During the event this chest gives the ticket in place of its award list. The empty result
    // leaves the caller nothing to show, since the dialog is queued here.
    if (mIndex == kLottoChest && CheckEpicLottoOpen()) {
        tasks::Fire(RefreshGroups::kTask_SheilEvent);
        auto ticket = tasks::TicketItem();
        // The ticket is stored with the mark; the dialog later only shows it.
        if (ticket) tasks::StoreNow({ticket}, "gem_Task");
        auto view = ticket ? std::dynamic_pointer_cast<IItemData>(BaseItemView::Of(ticket)) : nullptr;
        // Captures the manager and the view but not this, so the delayed action does not touch the
        // chest itself.
        gm->PushActionDelayGameSeconds([gm, view] { gm->StartCoroutine(tasks::TicketRoutine(view)); },
                                       popGotUI ? 0.3f : 0.4f);
        return {};
    }

    auto items = tasks::ItemsOf(mData->mAwardList_);
    if (items.empty()) return items;
    // GrantItems runs only with popGotUI; otherwise the caller receives the list as ItemsOf built
    // it.
    if (popGotUI) items = gm->GrantItems(items, "gem_Task", true);
    for (const auto& award : items) {
        auto item = std::dynamic_pointer_cast<ItemData>(award);
        // Entries of another item class skip the tracking but stay in the returned list.
        if (!item) continue;
        // Diamonds get an extra event besides the general one below; a count of 50 is sent as
        // "value,50".
        if (item->mItemType_() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("daliy_gems", "value," + std::to_string(item->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(item->mItemType_()), "local_daily_task_reward", item->mCount_(),
                                   true);
    }
    return items;
}

ENGINE_REGISTER_TYPE(Icon_ActivityChestSAComponent);

}  // namespace game
