/*
 * Checks which difficulty the expedition's choice window preselects, how entering or backing out
 * affects the run, and which amounts the chest preview shows. The completion marks and the chosen
 * difficulty live in the game manager: tests write them, open a window and compare its widgets
 * with them. Expected power texts and reward counts are computed from the model's own tables, so a
 * change of those tables does not break the tests.
 */
#include "controller/GameManager.h"
#include "model/items/ItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/modes/UI_Expedition_Difficulty.h"
#include "screens/modes/UI_Expedition_Main.h"
#include "screens/modes/UI_Expedition_Reward.h"
#include "screens/modes/tests/ExpeditionScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/widgets/ItemNormal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

class UI_Expedition_DifficultyTest : public ExpeditionScreensTest {
protected:
    // A difficulty of -1 means that no run is chosen, the state the back key must leave untouched.
    // The reference power of 800 is the base of the 800, 1800 and 2800 used below.
    void SetUp() override {
        ExpeditionScreensTest::SetUp();
        gm->mCurrentDifficult_ = -1;
        gm->mCurrentMaxAtkByTimes_ = 800;
    }
    UI_Expedition_Difficulty* OpenChoice() {
        auto* w = Open<UI_Expedition_Difficulty>(UI_Expedition_Difficulty::kName);
        if (w) w->SetActivityEndTime(kStartMs + 3'600'000);
        RunFrames(2);
        return w;
    }
    // Uses the model's row for the given power and returns its recommended attack as text, or an
    // empty string when there is no row.
    std::string Recommended(int power) {
        const auto* row = Model().GetExpeditionAutoDifficultyIndexNumByAtk(power);
        return row ? std::to_string(row->mRecommendAtk_) : std::string();
    }
};

TEST_F(UI_Expedition_DifficultyTest, TheFirstOpenBoxIsSelectedAndCompletedOnesAreClosed) {
    struct Case {
        std::map<int, bool> done;
        int selected;
        int power;  // the reference plus the selected difficulty's offset
        bool enter;
    };
    // The first difficulty not yet done is selected: with 0 done it is 1, whose offset of 1000
    // gives 800 + 1000 = 1800. With all three done the last one stays selected, but entering is
    // off.
    const Case cases[] = {
        {{}, 0, 800, true},
        {{{0, true}, {1, false}, {2, false}}, 1, 1800, true},
        {{{0, true}, {1, true}, {2, true}}, 2, 2800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        gm->mdiffDifficultDic_ = c.done;
        UI_Expedition_Difficulty* w = OpenChoice();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Items().size(), 3u);
        // Also guards the loop below: operator[] on a map adds a missing key as false, so the size
        // has to be checked before the marks are read.
        EXPECT_EQ(gm->mdiffDifficultDic_.size(), 3u) << "a first entry makes the three marks";
        EXPECT_EQ(w->CurrentDifficulty(), c.selected);
        EXPECT_NE(w->Text_NeedAtk->text().find(Recommended(c.power)), std::string::npos) << w->Text_NeedAtk->text();
        EXPECT_EQ(w->Btn_Enter->interactable(), c.enter);
        EXPECT_EQ(w->Enter_Disable->activeSelf(), !c.enter);
        for (std::size_t d = 0; d < 3; ++d) {
            const bool completed = gm->mdiffDifficultDic_[static_cast<int>(d)];
            EXPECT_EQ(w->Items()[d]->Text_Completed->gameObject()->activeSelf(), completed);
            // A completed box can no longer be switched on, so the selection cannot move to a
            // finished difficulty.
            EXPECT_EQ(w->Items()[d]->GetComponent<engine::Toggle>()->interactable(), !completed);
        }
        // Each case writes new marks and needs a window built from them, so the old one has to be
        // gone first.
        w->Close(true);
        RunFrames(2);
    }
}

TEST_F(UI_Expedition_DifficultyTest, EnterStartsTheRunWithTheEntranceAndTheBackKeyLeavesNoRun) {
    UI_Expedition_Difficulty* w = OpenChoice();
    ASSERT_NE(w, nullptr);
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Expedition_Difficulty::kName));
    EXPECT_EQ(gm->mCurrentDifficult_, -1);

    gm->IsClickResponse = true;
    w = OpenChoice();
    ASSERT_NE(w, nullptr);
    // Switching the toggle on must update the power text at once, here to 800 + 2000 = 2800; no
    // frame runs in between.
    w->Items()[2]->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_NE(w->Text_NeedAtk->text().find(Recommended(2800)), std::string::npos);
    calls.clear();
    // Two calls in the same frame act as a double tap.
    w->Enter();
    w->Enter();
    EXPECT_EQ(gm->mCurrentDifficult_, 2);
    // Looked up before any frame runs: Enter() itself has to open the map and request its
    // entrance.
    auto* map = UI_Manager::GetInstance()->GetWindow<UI_Expedition_Main>(UI_Expedition_Main::kName);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsEntrancePending());
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Expedition_Difficulty::kName));
    // The map shows the chest of the chosen difficulty, so difficulty 2 must bring up the hard
    // one.
    EXPECT_TRUE(map->HardChest->activeSelf());
}

TEST_F(UI_Expedition_DifficultyTest, ThePreviewShowsGoldAtTheIdleRate) {
    const ExpeditionModeBoxData* box = Model().GetExpeditionModeBoxData(1);
    ASSERT_NE(box, nullptr);
    auto* w = Open<UI_Expedition_Reward>(UI_Expedition_Reward::kName);
    ASSERT_NE(w, nullptr);
    w->OnInit(1);
    RunFrames(2);
    const auto icons = w->RewardList->gameObject()->GetComponentsInChildren<ItemNormal>();
    // Has to be an ASSERT, since the loop uses one index for both lists.
    ASSERT_EQ(icons.size(), box->mRewardItemDataList_.size());
    const float rate = Model().GetTimeCollecGoldVal();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto& item = box->mRewardItemDataList_[i];
        // Gold counts are multiplied by the idle rate and then rounded up: a count of 3 at a rate
        // of 1.5 gives 4.5 and shows 5. Other items show their count unchanged.
        const int expected = item->mItemType_() == ItemType::eGold
                                 ? static_cast<int>(std::ceil(rate * static_cast<float>(item->mCount_())))
                                 : item->mCount_();
        EXPECT_EQ(icons[i]->GetItemData()->GetCount(), expected) << i;
    }
    EXPECT_FALSE(w->Text_ChestName->text().empty());
}

}  // namespace
}  // namespace game
