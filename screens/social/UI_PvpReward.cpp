/*
 * Shows the ladder tiers as a reward list and pays out the reached ones. InitRankScoreList copies
 * the score and wraps each tier in a TierView, highest tier in row 0; WaitToJump then aims the
 * list, and from there Update moves the slider and the marker every frame to follow the row of the
 * highest reached tier. The views write through to the model, so the tags set by GetAllRewards are
 * what CheckClaimAllBtn reads afterwards. Both compare against mCurScore, the score taken when the
 * list was built.
 */
#include "screens/social/UI_PvpReward.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/records/PvpRankScoreData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingScroller.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/PvpRankRewardCell.h"
#include "ui/widgets/PvpRankRewardScrollController.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_PvpReward;
constexpr const char* kCellTemplate = "UI/Widgets/PvpRankRewardCell";
constexpr const char* kClaimAllReason = "gem_PvpReward";

// A tier of the model as the list cell reads it.
class TierView : public IPvpRankScoreData {
public:
    // Keeps a plain pointer into the model's tier map and owns nothing, so the map entry must
    // outlive the view.
    explicit TierView(PvpRankScoreData* tier) : tier_(tier) {}
    int GetNeedScore() const override { return tier_->mNeedScore_; }
    std::string GetName() const override { return tier_->mName_(); }
    std::vector<AwardEntry> GetAwardList() const override {
        std::vector<AwardEntry> out;
        out.reserve(tier_->mAwardList_.size());
        // An award holds table, row and count in that order, the order GetAllRewards reads too, so
        // each must have at least three numbers.
        for (const auto& a : tier_->mAwardList_) out.push_back({a[0], a[1], a[2]});
        return out;
    }
    bool GetGotTag() const override { return tier_->mGotTag_; }
    void SetGotTag(bool got) override { tier_->mGotTag_ = got; }

private:
    PvpRankScoreData* tier_;
};

float WorldY(const engine::Component* c) {
    return c ? c->transform()->position().y : 0.0f;
}

}  // namespace

// Returns the list controller and fills in its scroller and cell prefab only where they are still
// unset. The result is null when the panel or the controller is absent.
PvpRankRewardScrollController* UI_PvpReward::List() const {
    auto* list = Panel_Achievement ? Panel_Achievement->GetComponent<PvpRankRewardScrollController>() : nullptr;
    if (!list) return nullptr;
    if (!list->scroller && Achievement_RewardList) list->scroller = Achievement_RewardList.get();
    if (!list->cellViewPrefab)
        if (auto cell = engine::Resources::Load<engine::GameObject>(kCellTemplate))
            list->cellViewPrefab = cell->GetComponent<PvpRankRewardCell>();
    return list;
}

void UI_PvpReward::Init() {
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_ClaimAll) Btn_ClaimAll->onClick().AddListener([this] { GetAllRewards(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CheckClaimAllBtn(); }, RefreshGroups::kPVP_RefreshRankScoreInfo);
    // The list comes first because CheckClaimAllBtn works on the rows and the score it sets.
    InitRankScoreList();
    CheckClaimAllBtn();
    // The track's ends are measured once here, in world space, and Update relies on them for the
    // life of the window.
    PosY_Top = WorldY(Pos_Top.get());
    PosY_Bottom = WorldY(Pos_Bottom.get());
    PosY_Top_Point = WorldY(Pos_Top_Point.get());
    PosY_Bottom_Point = WorldY(Pos_Bottom_Point.get());
}

// Builds the rows and works out where the player stands. With needs of 0, 100 and 300 and a score
// of 150, the rows are 300, 100, 0; mAchievedIndex becomes 1 and mLittleRatio (150 - 100) / (300 -
// 100) = 0.25.
void UI_PvpReward::InitRankScoreList() {
    mAchievementDataList.clear();
    mAutoScrollIndex = mAchievedIndex = -1;
    mLittleRatio = 0;
    GameManager* gm = LiveGameManager();
    GameRunningData* m = gm ? gm->GetRunningData() : nullptr;
    mCurScore = gm ? gm->mPvpRankScore_ : 0;
    if (Text_PointNum) Text_PointNum->SetText(std::to_string(mCurScore));
    if (!m) return;
    auto& tiers = m->mPvpRankScoreDataList_;
    for (int key = static_cast<int>(tiers.size()) - 1; key >= 0; --key) {
        auto it = tiers.find(key);
        if (it == tiers.end()) continue;
        PvpRankScoreData& tier = it->second;
        // The row number counts the tiers added so far, so it runs opposite to the key and stays
        // gapless when a key is skipped.
        const int p = static_cast<int>(mAchievementDataList.size());
        mAchievementDataList.push_back(std::make_shared<TierView>(&tier));
        if (mCurScore < tier.mNeedScore_) continue;
        // Rows run downwards, so the last write wins: the result is the lowest reached tier still
        // unclaimed, or the highest reached tier when all reached ones are claimed.
        if (!tier.mGotTag_ || mAutoScrollIndex < 0) mAutoScrollIndex = p;
        if (mAchievedIndex < 0) {
            mAchievedIndex = p;
            auto higher = tiers.find(key + 1);
            // The test for a greater need keeps the divisor above zero. At the top tier the ratio
            // stays 0.
            if (higher != tiers.end() && higher->second.mNeedScore_ > tier.mNeedScore_)
                mLittleRatio = static_cast<float>(mCurScore - tier.mNeedScore_) /
                               static_cast<float>(higher->second.mNeedScore_ - tier.mNeedScore_);
        }
    }
    if (PvpRankRewardScrollController* list = List()) list->SetData(mAchievementDataList);
    // Update counts this 1, 0, -1, so WaitToJump runs in the second Update after the build and not
    // again.
    mJumpInFrames_ = 1;
}

void UI_PvpReward::WaitToJump() {
    const int n = Achievement_RewardList ? Achievement_RewardList->NumberOfCells()
                                         : static_cast<int>(mAchievementDataList.size());
    if (mAutoScrollIndex < 0) mAutoScrollIndex = n - 1;
    // Jumping two rows short leaves two higher tiers above the target: row 5 jumps to row 3. Rows
    // 0 to 2 need no jump.
    if (mAutoScrollIndex > 2 && Achievement_RewardList) Achievement_RewardList->JumpToDataIndex(mAutoScrollIndex - 2);
    // With no tier reached, the index is set one past the last row, which Update treats as below
    // the visible range and so puts the slider at the bottom.
    if (mAchievedIndex < 0) mAchievedIndex = n;
    updateTag = true;
}

void UI_PvpReward::Update() {
    if (mJumpInFrames_ >= 0 && mJumpInFrames_-- == 0) WaitToJump();
    if (!updateTag || !Achievement_RewardList) return;
    engine::RecyclingScroller& view = *Achievement_RewardList;
    const int s = view.StartDataIndex();
    const int e = view.EndDataIndex();
    // A negative value means the row spacing is not yet measured. It is retried each frame until
    // two neighbouring cells exist, then kept.
    if (littleDistans < 0) {
        const auto* a = view.GetCellViewAtDataIndex(s);
        const auto* b = view.GetCellViewAtDataIndex(s + 1);
        if (a && b) littleDistans = std::fabs(WorldY(a) - WorldY(b));
    }
    float y = 0;
    if (mAchievedIndex < s) {
        y = PosY_Top;
    } else if (mAchievedIndex > e) {
        y = PosY_Bottom;
    } else {
        const auto* row = view.GetCellViewAtDataIndex(mAchievedIndex);
        float a = row ? WorldY(row) : 0.0f;
        // Higher tiers sit above, so progress towards the next one is added upwards: with rows 200
        // apart and a ratio of 0.25 the point lies 50 above its row.
        if (littleDistans > 0) a += littleDistans * mLittleRatio;
        // std::clamp needs its lower bound first, and min and max provide that whichever end has
        // the larger y.
        y = std::clamp(a, std::min(PosY_Bottom, PosY_Top), std::max(PosY_Bottom, PosY_Top));
    }
    // Equal ends would divide by zero. The silent setter moves the slider without telling its
    // listeners.
    if (Slider_Achievement && PosY_Top != PosY_Bottom)
        Slider_Achievement->SetValueWithoutNotify((y - PosY_Bottom) / (PosY_Top - PosY_Bottom));
    if (Icon_Rank_Point) {
        engine::Transform* t = Icon_Rank_Point->transform();
        engine::Vector3 p = t->position();
        // The marker follows the same y but has its own end positions, so it can stop before the
        // slider does.
        p.y = std::clamp(y, std::min(PosY_Bottom_Point, PosY_Top_Point), std::max(PosY_Bottom_Point, PosY_Top_Point));
        t->SetPosition(p);
    }
}

void UI_PvpReward::CheckClaimAllBtn() {
    const bool any = std::any_of(mAchievementDataList.begin(), mAchievementDataList.end(), [this](const auto& tier) {
        return !tier->GetGotTag() && tier->GetNeedScore() <= mCurScore;
    });
    UI_WindowBase::SetShown(Btn_ClaimAll, any);
}

void UI_PvpReward::GetAllRewards() {
    GameManager* gm = LiveGameManager();
    GameRunningData* m = gm ? gm->GetRunningData() : nullptr;
    // Sent before any tag is changed, and also when there is no model.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kPVP_GetAllRankRewards);
    if (!m) return;
    std::vector<std::shared_ptr<BaseItemData>> items;
    for (auto& [key, tier] : m->mPvpRankScoreDataList_) {
        if (tier.mGotTag_ || tier.mNeedScore_ > mCurScore) continue;
        tier.mGotTag_ = true;
        for (const auto& award : tier.mAwardList_) {
            const int table = award[0], row = award[1], count = award[2];
            // Awards of the same table and row are merged into one item: 50 from one tier and 100
            // from another become a single entry of 150.
            auto same = std::find_if(items.begin(), items.end(), [&](const auto& item) {
                return item->mDataTypeIndex_ == table && item->mDataIndex_ == row;
            });
            if (same != items.end())
                (*same)->SetmCount_((*same)->mCount_() + count);
            else if (auto item = m->CreateBaseItem(table, row, count, 1, 0))
                items.push_back(item);
        }
    }
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    gm->Sync();
    // Runs before the check for items, so the button is updated even when the claim yielded
    // nothing to grant.
    CheckClaimAllBtn();
    if (!items.empty()) gm->GrantItems(items, kClaimAllReason, true);
}

void UI_PvpReward::CloseWindow() {
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kWindowName, true);
}

void UI_PvpReward::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_PvpReward_Generated::OnDestroy();
}

void UI_PvpReward::Reflect(engine::TypeBuilder<UI_PvpReward>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_PvpReward);

}  // namespace game
