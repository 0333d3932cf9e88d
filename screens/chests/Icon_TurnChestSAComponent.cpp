/*
 * Runs one grand-total milestone from locked through ready to claimed. InitWithData takes the row
 * and looks up whether it was claimed before, RefreshStatus turns that mark and the spin count
 * into an animation, and a tap either asks for the info popup or claims. The claimed list in
 * GameManager outlives the component, while mGotTag is its local copy.
 */
#include "screens/chests/Icon_TurnChestSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "screens/chests/LootEpicRules.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr int kGemsMilestone = 10;
// Indexed by the milestone's place in the list, not by its needed spins.
constexpr std::array<const char*, 5> kMilestoneEvents = {"Epictreasure_10", "Epictreasure_25", "Epictreasure_50",
                                                         "Epictreasure_100", "Epictreasure_200"};

void Fire(const std::string& group, const std::string& argument) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
}

}  // namespace

void Icon_TurnChestSAComponent::InitWithData(const GrandTotalAward& data) {
    mData = data;
    const GameManager* gm = LiveGameManager();
    mGotTag = gm && std::find(gm->mGrandTotalGettedIndexs_.begin(), gm->mGrandTotalGettedIndexs_.end(), data.mIndex_) !=
                        gm->mGrandTotalGettedIndexs_.end();
    WidgetSupport::SetText(Text_TurnNum_Chest.get(), std::to_string(data.mNeedTimes_));
}

void Icon_TurnChestSAComponent::Start() {
    Icon_TurnChestSAComponent_Generated::Start();
    if (BtnBox) BtnBox->onClick().AddListener([this] { OnTap(); });
}

void Icon_TurnChestSAComponent::RefreshStatus(bool skeloTrans) {
    const GameManager* gm = LiveGameManager();
    if (!mData || !gm) return;
    // The claimed mark outranks the spin count. For a need of 25, 24 spins give 1 (locked) and 25
    // give 3 (ready).
    const int state = mGotTag ? 5 : gm->mGrandTotalTimes_ < mData->mNeedTimes_ ? 1 : 3;
    // Returning on an unchanged state keeps the loop from restarting.
    if (state == mSkeloIndex) return;
    mSkeloIndex = state;
    auto* skeleton = SkeloBox ? SkeloBox->GetComponent<engine::SkeletonGraphic>() : nullptr;
    engine::AnimationState* anim = skeleton ? skeleton->animationState() : nullptr;
    if (!anim) return;
    const char* loop = state == 5 ? "bx5" : state == 3 ? "bx3" : "bx1";
    // One-shot lead-ins: bx2 runs into bx3 and bx4 into bx5. The locked state has none and goes
    // straight to its loop.
    const char* into = state == 5 ? "bx4" : state == 3 ? "bx2" : nullptr;
    if (skeloTrans && into) {
        anim->SetAnimation(0, into, false);
        // Queued on the same track, so the loop takes over when the lead-in ends.
        anim->AddAnimation(0, loop, true, 0);
    } else {
        anim->SetAnimation(0, loop, true);
    }
}

void Icon_TurnChestSAComponent::OnTap() {
    const GameManager* gm = LiveGameManager();
    if (!mData || !gm || mGotTag) return;
    // Too few spins: the tap asks for the info popup of this milestone and claims nothing.
    if (gm->mGrandTotalTimes_ < mData->mNeedTimes_) {
        Fire(RefreshGroups::kGrandRewards_Info_Pop, std::to_string(mData->mIndex_));
        return;
    }
    Fire(RefreshGroups::kGrandRewards_Info_Hide, "");
    GetRewards(true);
    // Runs after the claim because the state is worked out from mGotTag, which GetRewards has just
    // set.
    RefreshStatus(true);
    if (mData->mNeedTimes_ == kGemsMilestone) NimboSdk::Instance().TrackEvent("EpicTreasure_get_gems", "value, 200");
}

void Icon_TurnChestSAComponent::GetRewards(bool popGotUI) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // This checks the claimed mark but not the spin count, so a caller has to make sure the need
    // is met, as OnTap does.
    if (!mData || !gm || !model || mGotTag) return;
    // Set before anything is granted, so a second call stops at the check above.
    mGotTag = true;
    auto& claimed = gm->mGrandTotalGettedIndexs_;
    // The index is added once at most, even if the list already holds it while the local mark was
    // unset.
    if (std::find(claimed.begin(), claimed.end(), mData->mIndex_) == claimed.end()) claimed.push_back(mData->mIndex_);
    gm->Sync();
    if (popGotUI && !mData->mAwardList_.empty()) {
        std::vector<std::shared_ptr<BaseItemData>> list;
        for (const auto& award : mData->mAwardList_) {
            if (!award) continue;
            // Equipment with a count above 1 is split into separate pieces; other awards go in as
            // one entry with their count.
            if (LootEpicRules::IsEquipment(*award) && award->mCount_() > 1) {
                for (auto& piece : LootEpicRules::Pieces(*award, *model)) list.push_back(std::move(piece));
            } else {
                list.push_back(award);
            }
        }
        // Stored with the mark, in the same step: the dialog only shows them.
        gm->GrantItems(list, "gem_LootEpic", true);
    }
    // Rows beyond the event table are claimed without a tracking event; index 2 sends
    // Epictreasure_50.
    if (mData->mIndex_ >= 0 && mData->mIndex_ < static_cast<int>(kMilestoneEvents.size()))
        NimboSdk::Instance().TrackEvent(kMilestoneEvents[static_cast<std::size_t>(mData->mIndex_)], "");
}

ENGINE_REGISTER_TYPE(Icon_TurnChestSAComponent);

}  // namespace game
