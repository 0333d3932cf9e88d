/*
 * Drives a battle pass strip: level number, kill progress bar and claim hints. A refresh reads the
 * model, finds the level that the shown kill count falls in and draws it. After a battle the shown
 * count starts behind the model's total and is stepped up to it, one kill per call, or at once
 * when the strip is clicked. The walk, the stepping and the skip share the shown count, the kills
 * still to add, the current level index and the kills used up by earlier levels, so these must
 * change together.
 */
#include "controller/GameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/records/PassAward.h"
#include "platform/tween/Tweens.h"
#include "screens/ScreenControls.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr float kCountUpDelay = 1.0f;

// An award whose third element is zero or less counts as none, so it cannot raise the claim hint.
bool RewardExists(const std::tuple<int, int, int>& award) {
    return std::get<2>(award) > 0;
}

// The index is reduced modulo 32 to keep the shift within the width of the value.
bool BitSet(int bits, int index) {
    return (static_cast<unsigned>(bits) >> (static_cast<unsigned>(index) % 32u)) & 1u;
}

}  // namespace

void Page_PlaySAComponent::InitPassStrip() {
    // The label's initial text is the format template for both numbers, so it must be read before
    // the first refresh overwrites it.
    if (Text_TMP_TokenNum) mPassStr = Text_TMP_TokenNum->text();
    if (Bg_Token) {
        Bg_Token->onClick().AddListener([this] {
            // Settles a running count-up first, so the strip already shows its final numbers when
            // the window opens.
            SkipAddPassKillCountLogic();
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_Token, WidgetSupport::kPopUp,
                                                                 UI_Manager::UIAddType::eSuperposition);
        });
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshBattlePass(); }, RefreshGroups::kRefreshBattlePass);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CheckPassTips(); }, RefreshGroups::kPage_Play_RefreshPassTips);
    }
    RefreshBattlePass();
}

void Page_PlaySAComponent::RefreshBattlePass() {
    GameManager* gm = GM();
    const bool running = gm && gm->GetRunningData()->mBattlePassConfig;
    UI_WindowBase::SetShown(Bg_Token, running);
    if (running) InitPassAwardInfo();
}

void Page_PlaySAComponent::InitPassAwardInfo() {
    GameManager* gm = GM();
    if (!gm) return;
    GameRunningData& model = *gm->GetRunningData();
    mPassDataList = model.GetPassAwardList();
    const int levels = mPassDataList ? static_cast<int>(mPassDataList->size()) : 0;
    if (!gm->mInBattleTag_) {
        const int k = model.mKillMonsterCountInBattle_ + model.mKillBossCountInBattle_;
        // A count-up still in progress is not restarted by another refresh; newer battle kills
        // stay in the model's counters until a later one.
        if (k > 0 && mTotalKillCount < 1) {
            model.mKillMonsterCountInBattle_ = 0;
            model.mKillBossCountInBattle_ = 0;
            // The battle's end already credited these kills; they stay credited and are saved now, so a save or
            // a kill during the count-up loses none. Only the strip's shown count starts behind and catches up.
            gm->SaveSection("SavePassInfo", gm->mArchiveData_.get(), true, false);
            // The index still holds the position from the previous walk; if that was past the last
            // level, there is nothing to animate.
            if (mCurPassIndex < levels) {
                mTotalKillCount = k;
                // With 25 kills credited and 5 from the battle, the strip starts at 20 and has 5
                // to add.
                mShownPassKillCount = std::max(0, model.mPassKillCount_ - k);
                engine::Ref<Page_PlaySAComponent> self(this);
                engine::Tweens::DelayedCall(
                    kCountUpDelay,
                    [self] {
                        if (self) self->mStartAddPassKillCountLogic = true;
                    },
                    false)
                    .SetLink(gameObject());
            }
        }
    }
    if (mTotalKillCount < 1) mShownPassKillCount = model.mPassKillCount_;
    CheckPassTips();
    mCurPassIndex = 0;
    mLastPassCount = 0;
    // Thresholds are per level, not cumulative. With needs of 10 and 20 and 15 kills shown, level
    // 0 uses up 10 and the strip shows index 1 at 5 of 20.
    for (; mCurPassIndex < levels; ++mCurPassIndex) {
        const int need = (*mPassDataList)[static_cast<std::size_t>(mCurPassIndex)].mKillCount_;
        if (need > mShownPassKillCount - mLastPassCount) {
            ShowPassProgress(mCurPassIndex, mShownPassKillCount - mLastPassCount, need);
            return;
        }
        mLastPassCount += need;
    }
    ShowPassFull();
}

void Page_PlaySAComponent::ShowPassProgress(int levelIndex, int killsIntoLevel, int levelKills) {
    if (Text_TMP_Token_Level_Num) Text_TMP_Token_Level_Num->SetText(std::to_string(levelIndex));
    if (Text_TMP_TokenNum) Text_TMP_TokenNum->SetText(Format(mPassStr, killsIntoLevel, levelKills));
    // A level that needs no kills draws a full bar, which also avoids dividing by zero.
    if (Bg_Fill)
        Bg_Fill->SetValue(levelKills > 0 ? static_cast<float>(killsIntoLevel) / static_cast<float>(levelKills) : 1.0f);
}

void Page_PlaySAComponent::ShowPassFull() {
    const int levels = mPassDataList ? static_cast<int>(mPassDataList->size()) : 0;
    // A full strip repeats the last level's need on both sides, such as 20/20; an empty list gives
    // 0/0.
    const int last = levels > 0 ? mPassDataList->back().mKillCount_ : 0;
    if (Text_TMP_Token_Level_Num) Text_TMP_Token_Level_Num->SetText(std::to_string(levels));
    if (Text_TMP_TokenNum) Text_TMP_TokenNum->SetText(Format(mPassStr, last, last));
    if (Bg_Fill) Bg_Fill->SetValue(1.0f);
}

void Page_PlaySAComponent::CheckPassTips() {
    GameManager* gm = GM();
    bool claim = false;
    if (gm && mPassDataList) {
        // Rewards the strip shows as reached: during a count-up the shown count, else the model's.
        const GameRunningData& model = *gm->GetRunningData();
        int sum = 0;
        for (std::size_t i = 0; i < mPassDataList->size() && !claim; ++i) {
            const PassAward& level = (*mPassDataList)[i];
            // Levels are reached in order, so the first one not covered by the remaining kills
            // ends the search.
            if (mShownPassKillCount - sum < level.mKillCount_) break;
            const int bit = static_cast<int>(i);
            // The token award counts only while the player has the pass token; each track has its
            // own claimed bits, indexed by level.
            claim = (RewardExists(level.mNormalAward_) && !BitSet(model.mNormalPassBit_, bit)) ||
                    (model.mHasPassToken_ && RewardExists(level.mTokenAward_) && !BitSet(model.mTokenPassBit_, bit));
            sum += level.mKillCount_;
        }
    }
    UI_WindowBase::SetShown(Mark_Hint_Token, claim);
    UI_WindowBase::SetShown(Bg_Token_CanClaim, claim);
}

void Page_PlaySAComponent::DoAddPassKillCountLogic() {
    if (!mStartAddPassKillCountLogic) return;
    const int levels = mPassDataList ? static_cast<int>(mPassDataList->size()) : 0;
    // Finishing happens on the call after the last kill: the flag is cleared, the hints are
    // recomputed from the claimed bits and the section is saved.
    if (mTotalKillCount < 1 || mCurPassIndex >= levels) {
        mStartAddPassKillCountLogic = false;
        mTotalKillCount = 0;
        CheckPassTips();
        if (GameManager* gm = GM()) gm->SaveSection("SavePassInfo", gm->mArchiveData_.get(), true, false);
        return;
    }
    --mTotalKillCount;
    ++mShownPassKillCount;
    const int need = (*mPassDataList)[static_cast<std::size_t>(mCurPassIndex)].mKillCount_;
    const int into = mShownPassKillCount - mLastPassCount;
    ShowPassProgress(mCurPassIndex, std::min(into, need), need);
    if (into >= need) {
        UI_WindowBase::SetShown(Mark_Hint_Token, true);
        mLastPassCount += need;
        ++mCurPassIndex;
        if (mCurPassIndex >= levels) mTotalKillCount = 0;
        // Replaces the index just drawn, so a completed level shows its new number at once while
        // the bar stays full until the next call.
        if (Text_TMP_Token_Level_Num) Text_TMP_Token_Level_Num->SetText(std::to_string(mCurPassIndex));
    }
}

void Page_PlaySAComponent::SkipAddPassKillCountLogic() {
    // During the delay before the count-up the flag is still unset, so a click then skips nothing.
    if (!mStartAddPassKillCountLogic) return;
    const int levels = mPassDataList ? static_cast<int>(mPassDataList->size()) : 0;
    while (mTotalKillCount > 0 && mCurPassIndex < levels) {
        const int need = (*mPassDataList)[static_cast<std::size_t>(mCurPassIndex)].mKillCount_;
        // Takes the kills left or those the level lacks, whichever is fewer. With 5 left and the
        // level at 7 of 10, it adds 3, completes the level and carries 2 on. A step of zero still
        // completes the level, so the loop ends.
        const int step = std::max(0, std::min(mTotalKillCount, need - (mShownPassKillCount - mLastPassCount)));
        mShownPassKillCount += step;
        mTotalKillCount -= step;
        if (mShownPassKillCount - mLastPassCount >= need) {
            mLastPassCount += need;
            ++mCurPassIndex;
        }
        UI_WindowBase::SetShown(Mark_Hint_Token, true);
    }
    if (mCurPassIndex < levels) {
        const int need = (*mPassDataList)[static_cast<std::size_t>(mCurPassIndex)].mKillCount_;
        ShowPassProgress(mCurPassIndex, mShownPassKillCount - mLastPassCount, need);
    } else {
        ShowPassFull();
    }
    // The start flag stays set on purpose of control flow: the next stepping call finds no kills
    // left and does the closing hint check and save.
    mTotalKillCount = 0;
}

}  // namespace game
