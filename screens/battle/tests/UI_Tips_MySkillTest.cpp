/*
 * Drives the skill list pop-up through the real window. Each test first puts its gains in place,
 * in the running model for a battle or in the game manager's index list for an expedition, then
 * opens the window and reads back its row numbers, cells and detail button. The gains must come
 * before Open, because the checks follow the single frame it runs.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "screens/battle/Bg_Skill_Item_MySkillSAComponent.h"
#include "screens/battle/SkillIconCell.h"
#include "screens/battle/UI_Tips_MySkill.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game {
namespace {

class UI_Tips_MySkillTest : public testsupport::ScreensTest {
protected:
    // Gives null when the pop-up or its component is missing, so the caller asserts on the result.
    // The expedition switch is set before the frame runs, so that frame already sees it.
    UI_Tips_MySkill* Open(bool expedition = false) {
        engine::GameObject* go = gm->CreatePopUp("UI_Tips_MySkill");
        auto* tips = go ? go->GetComponent<UI_Tips_MySkill>() : nullptr;
        if (tips && expedition) tips->SetExpeditionType();
        RunFrames(1);
        return tips;
    }
    // A failed ASSERT_TRUE returns only from this helper, not from the calling test, and it needs
    // the void return type.
    void Gain(int row) {
        auto skill = std::dynamic_pointer_cast<StageSkill>(Model().CreateBaseItem(15, row, 1, 1, 0));
        ASSERT_TRUE(skill);
        Model().AddStageSkillToPlayer(skill, false, false);
    }
    // Found by name on every call, also while it is hidden; null when the child or its button is
    // missing.
    static engine::Button* Detail(UI_Tips_MySkill* tips) {
        engine::Transform* t = tips->transform()->Find("Pause_Item_Desc");
        return t ? t->GetComponent<engine::Button>() : nullptr;
    }
};

// No skill: only the empty text.
TEST_F(UI_Tips_MySkillTest, NoSkillShowsOnlyTheEmptyText) {
    UI_Tips_MySkill* tips = Open();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->Text_NoSkill->gameObject()->activeSelf());
    EXPECT_EQ(engine::Object::FindObjectsOfType<Bg_Skill_Item_MySkillSAComponent>().size(), 0u);
}

// A skill taken twice has two cells; a bad argument does nothing, a non-number reads as 0 and opens the first.
TEST_F(UI_Tips_MySkillTest, EachGainHasACellAndTheDetailsFollowTheIndex) {
    Gain(1);
    Gain(1);
    Gain(2);
    UI_Tips_MySkill* tips = Open();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->SkillTypes(), (std::vector<int>{1, 1, 2}));
    EXPECT_FALSE(tips->Text_NoSkill->gameObject()->activeSelf());
    EXPECT_EQ(engine::Object::FindObjectsOfType<Bg_Skill_Item_MySkillSAComponent>().size(), 3u);
    ASSERT_NE(Detail(tips), nullptr);
    // Three cells make 0 to 2 the valid indices, so -1 and 3 are the nearest values outside on
    // either side.
    for (const char* bad : {"-1", "3"}) tips->OnSkillInfoEvent(bad);
    EXPECT_FALSE(Detail(tips)->gameObject()->activeSelf());
    tips->OnSkillInfoEvent("x");
    EXPECT_TRUE(Detail(tips)->gameObject()->activeSelf());
    Detail(tips)->Press();
    EXPECT_FALSE(Detail(tips)->gameObject()->activeSelf());
    tips->Btn_Close->Press();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Tips_MySkill"));
}

// The expedition list keeps the expedition's gains in their order, one cell a gain.
TEST_F(UI_Tips_MySkillTest, ExpeditionListsTheGainedSkillsInOrder) {
    // The repeated 3 around a 1 would expose both sorting and merging of duplicates.
    gm->mExpeditionGettedSkillIndexList_ = {3, 1, 3};
    UI_Tips_MySkill* tips = Open(true);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->SkillTypes(), (std::vector<int>{3, 1, 3}));
}

}  // namespace
}  // namespace game
