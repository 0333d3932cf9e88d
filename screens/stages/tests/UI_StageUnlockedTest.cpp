/*
 * Opens the stage-unlocked window through the game manager and checks what opening, closing and
 * choosing a skill leave behind: tracked events, the supply flag and the detail panel. The fixture
 * sets the stage index before the pop-up is created, since that index is how each test chooses
 * what the window shows. Events are counted from the calls the SDK double recorded, so a test sees
 * all those sent up to that point.
 */
#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "screens/battle/SkillIconCell.h"
#include "screens/stages/Bg_NewSkill_ItemSAComponent.h"
#include "screens/stages/UI_StageUnlocked.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class UI_StageUnlockedTest : public testsupport::ScreensTest {
protected:
    UI_StageUnlocked* Open(int stage) {
        gm->mCurrentStageIndex_ = stage;
        engine::GameObject* go = gm->CreatePopUp("UI_StageUnlocked");
        RunFrames(1);
        return go ? go->GetComponent<UI_StageUnlocked>() : nullptr;
    }
    // Counts the recorded trackEvent calls whose first argument is a string equal to `event`. A
    // call with no arguments, or with another type in first place, gives a null name and is passed
    // over instead of throwing.
    int Sent(const std::string& event) const {
        int n = 0;
        for (const auto& call : sdk->CallsTo("trackEvent")) {
            const auto* name = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
            if (name && *name == event) ++n;
        }
        return n;
    }
};

// Chapter 2 sends its teaching event on every opening and its first-time event once.
TEST_F(UI_StageUnlockedTest, ChapterTwoEvents) {
    for (int i = 0; i < 2; ++i) {
        // The index counts from zero: 1 is titled "Chapter 2".
        UI_StageUnlocked* w = Open(1);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Text_NewStage->text(), "Chapter 2");
        w->Btn_Close->Press();
        RunFrames(2);
        EXPECT_FALSE(Window("UI_StageUnlocked"));
    }
    EXPECT_EQ(Sent("First_Level20"), 2);
    EXPECT_EQ(Sent("FirstTime28_1_Chapter2Open"), 1);
}

// Closing at stage 2 or 3 readies the equipment supply; at 1 or 4 the flag stays as it was.
TEST_F(UI_StageUnlockedTest, ClosingReadiesTheSupplyOnlyAtStagesTwoAndThree) {
    for (const auto& [stage, ready] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, true}, {4, false}}) {
        // Cleared for each case, or the true left by stage 2 would still stand at stage 4 and fail
        // it.
        gm->mReadyShowEquipSupplyTag = false;
        ASSERT_NE(Open(stage), nullptr);
        BackKeyControl::GetInstance()->removeMostTopUIWindow();
        RunFrames(2);
        EXPECT_FALSE(Window("UI_StageUnlocked")) << stage;
        EXPECT_EQ(gm->mReadyShowEquipSupplyTag, ready) << stage;
    }
}

// Stage 2 unlocks the improved skills: one cell each; only an index inside the list opens the details.
TEST_F(UI_StageUnlockedTest, SkillCellsAndTheirDetails) {
    UI_StageUnlocked* w = Open(2);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->mLockedSkills.empty());
    EXPECT_EQ(engine::Object::FindObjectsOfType<Bg_NewSkill_ItemSAComponent>().size(), w->mLockedSkills.size());
    engine::Transform* panel = w->transform()->Find("StageUnlocked_Item_Desc");
    ASSERT_NE(panel, nullptr);
    // Text, a negative, a too large and an empty index go straight to the handler. The valid "0"
    // below goes through the refresh event, so the window's registration is tested too; it needs
    // the non-empty list asserted above.
    for (const char* bad : {"x", "-1", "99", ""}) w->OnSkillInfoEvent(bad);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    UI_Manager::GetInstance()->InvokeRefreshEvent("0", RefreshGroups::kStageUnlocked_Skill_Info_Show);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(w->Bg_SkillPlus->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
