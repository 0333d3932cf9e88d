/*
 * Opens the skill choice window through the game manager with a chosen list of skill rows and
 * checks its whole life, from the roll of the cards to the pick that closes it. The fixture turns
 * row numbers into skills, opens the window and runs its first frame, so a test starts while the
 * cards roll. Tests that look at buttons, badges or the pointer first step frames until the roll
 * has ended. The manager's mode, wave and first-play fields are set before the window opens, and
 * loops close each window before they open the next.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "screens/battle/UI_SelectSkill.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ScreensTest.h"
#include "ui/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

class UI_SelectSkillTest : public testsupport::ScreensTest {
protected:
    // The base set-up comes first because the last step already writes to gm. The prototype
    // objects and the player are in place before a test opens the window.
    void SetUp() override {
        ScreensTest::SetUp();
        GameProtoObjectsManager::InitWhenEngineStart();
        player = engine::GameObject::Create("Player")->AddComponent<testsupport::FakePlayer>();
        gm->mPlayer_ = player;
    }
    // Skills keep the order of the rows, so the position in the list is the card index the tests
    // use. A row whose item is missing or is not a StageSkill is dropped, which makes the result
    // shorter than the input.
    std::vector<std::shared_ptr<StageSkill>> Rows(const std::vector<int>& rows) {
        std::vector<std::shared_ptr<StageSkill>> skills;
        for (const int row : rows)
            if (auto s = std::dynamic_pointer_cast<StageSkill>(Model().CreateBaseItem(15, row, 1, 1, 0)))
                skills.push_back(std::move(s));
        return skills;
    }
    // The window after its first frame, rolling.
    UI_SelectSkill* Open(const std::vector<int>& rows, double dt = 1.0 / 60.0) {
        auto skills = Rows(rows);
        // The window gets the address of a local list, which stays alive through the first frame
        // below and ends when Open returns. The result is null if no window or component came up,
        // so callers assert on it before use.
        engine::GameObject* window = gm->OpenSelectSkill(0, &skills);
        auto* choice = window ? window->GetComponent<UI_SelectSkill>() : nullptr;
        RunFrames(1, dt);
        return choice;
    }

    testsupport::FakePlayer* player = nullptr;
};

// The cards stop in the order 0, 1, 2 at any frame rate, and nothing can be picked until card 2 has stopped.
TEST_F(UI_SelectSkillTest, CardsStopInOrderAndUnlockOnlyAfterTheLast) {
    // 400 frames are about 6.7 s at 60 frames a second and 20 s at 20, so the longer step shows
    // that the order does not hang on fine time slices.
    for (const double dt : {1.0 / 60.0, 1.0 / 20.0}) {
        UI_SelectSkill* choice = Open({1, 2, 3}, dt);
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->IsRolling());
        ASSERT_EQ(choice->Cards().size(), 3u);
        std::vector<int> order;
        for (int frame = 0; frame < 400 && choice->IsRolling(); ++frame) {
            RunFrames(1, dt);
            for (int card = 0; card < 3; ++card)
                if (choice->IsStopped(card) && std::find(order.begin(), order.end(), card) == order.end())
                    order.push_back(card);
            // Asked again after the frame, because the last card may have stopped in it; a pick
            // would then be valid and close the window in the middle of the loop.
            if (choice->IsRolling()) {
                choice->selectedSkill(0);
                ASSERT_TRUE(Window("UI_SelectSkill")) << "picked while rolling";
                ASSERT_FALSE(choice->Cards()[0]->button->interactable());
            }
        }
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "dt " << dt;
        EXPECT_TRUE(choice->Cards()[2]->button->interactable());
        // Copied before the pick, so that the effects can still be examined once the window and
        // its cards are gone.
        const std::vector<engine::Ref<engine::GameObject>> effects = choice->StopEffects();
        ASSERT_EQ(effects.size(), 3u) << "one stop effect a card";
        for (int card = 0; card < 3; ++card) {
            engine::Transform* fx = effects[static_cast<std::size_t>(card)]->transform();
            EXPECT_EQ(fx->parent(), choice->Cards()[static_cast<std::size_t>(card)]->transform());
            EXPECT_FLOAT_EQ(fx->localScale().x, 1.45f);
        }
        choice->Cards()[1]->button->Press();
        RunFrames(2);
        EXPECT_FALSE(Window("UI_SelectSkill"));
        for (const auto& fx : effects) {
            ASSERT_TRUE(fx) << "the effects go back to their pool, not with the window";
            EXPECT_FALSE(fx->activeSelf());
        }
    }
}

// The recommend badge marks the weapon upgrade (type 0) only.
TEST_F(UI_SelectSkillTest, RecommendBadgeOnlyOnTheWeaponUpgrade) {
    // Row 0 is put second, so card 1 is the one that must carry the badge.
    UI_SelectSkill* choice = Open({1, 0, 2});
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !choice->IsRolling(); }, 400));
    for (int card = 0; card < 3; ++card)
        EXPECT_EQ(choice->Cards()[static_cast<std::size_t>(card)]->Icon_Recommend->activeSelf(), card == 1) << card;
}

// The video and free buttons: by mode, the free re-roll while the day's count lasts; none in endless or
// in the first play before wave index 6.
TEST_F(UI_SelectSkillTest, VideoAndFreeButtonsByMode) {
    struct Case {
        GameManager::GameModeType mode;
        bool firstPlay;
        int wave;
        int freeTimes;
        bool free, video, all;
    };
    // The wave field runs two ahead of the wave index: 7 is index 5, still without buttons in the
    // first play, and 8 is index 6, where they appear. The free and video re-rolls exclude each
    // other, while the claim-all button shows with either.
    const Case cases[] = {
        {GameManager::GameModeType::eNormalMode, false, 3, 1, true, false, true},
        {GameManager::GameModeType::eNormalMode, false, 3, 0, false, true, true},
        {GameManager::GameModeType::eEndlessMode, false, 3, 1, false, false, false},
        {GameManager::GameModeType::eNormalMode, true, 7, 1, false, false, false},
        {GameManager::GameModeType::eNormalMode, true, 8, 1, true, false, true},
    };
    for (const Case& c : cases) {
        gm->mGameModeType_ = c.mode;
        gm->mFirstPlayTag_ = c.firstPlay;
        gm->mCurrentWave_ = c.wave;
        gm->mFreeRefreshSkillTimes_ = c.freeTimes;
        UI_SelectSkill* choice = Open({1, 2, 3});
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !choice->IsRolling(); }, 400));
        EXPECT_EQ(Shown(choice->Btn_FreeRefresh), c.free) << static_cast<int>(c.mode) << " wave " << c.wave;
        EXPECT_EQ(Shown(choice->Btn_VideoRefresh), c.video) << static_cast<int>(c.mode) << " wave " << c.wave;
        EXPECT_EQ(Shown(choice->Btn_VideoClaimAll), c.all) << static_cast<int>(c.mode) << " wave " << c.wave;
        // Picking closes the window, so the next case opens a fresh one under its own settings.
        choice->selectedSkill(0);
        RunFrames(2);
    }
}

// Both video buttons ask for the rewarded video of the "freevideo" placement with reward id 1.
TEST_F(UI_SelectSkillTest, TheVideoButtonsAskForTheFreeVideo) {
    gm->mGameModeType_ = GameManager::GameModeType::eNormalMode;
    // With a free re-roll left, the video re-roll button would be hidden and could not be pressed.
    gm->mFreeRefreshSkillTimes_ = 0;
    UI_SelectSkill* choice = Open({1, 2, 3});
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !choice->IsRolling(); }, 400));
    ASSERT_TRUE(Shown(choice->Btn_VideoRefresh) && Shown(choice->Btn_VideoClaimAll));
    // No ad event is sent back, so the window is still there for the second press and only the two
    // requests are compared.
    choice->Btn_VideoRefresh->Press();
    choice->Btn_VideoClaimAll->Press();
    EXPECT_EQ(RewardAdsShown(), (std::vector<std::string>{"freevideo/1", "freevideo/1"}));
}

// A free re-roll spends the day's one, rolls again and saves nothing; a start choice's saved rows stay.
TEST_F(UI_SelectSkillTest, FreeRerollSpendsTheCountAndKeepsSavedRows) {
    gm->mGameModeType_ = GameManager::GameModeType::eNormalMode;
    gm->mFreeRefreshSkillTimes_ = 1;
    gm->mTalentRandSkillIndexList_.clear();
    UI_SelectSkill* choice = Open({1, 2, 3});
    ASSERT_NE(choice, nullptr);
    // The two calls together must leave the three rows once, not six entries.
    choice->SaveRandSkill(0);
    choice->SaveRandSkill(7);
    const std::vector<int> saved = gm->mTalentRandSkillIndexList_;
    EXPECT_EQ(saved, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(RunUntil([&] { return !choice->IsRolling(); }, 400));
    choice->Btn_FreeRefresh->Press();
    EXPECT_EQ(gm->mFreeRefreshSkillTimes_, 0);
    EXPECT_TRUE(choice->IsRolling());
    // Pressed again with the count at 0 and the cards rolling: the count must not fall to -1.
    choice->Btn_FreeRefresh->Press();
    EXPECT_EQ(gm->mFreeRefreshSkillTimes_, 0);
    EXPECT_EQ(gm->mTalentRandSkillIndexList_, saved);
}

// The first play's first level-up (wave counter 2) points at card 1, the weapon upgrade, above the window; the
// pointer goes back to its pool with the window. No other choice shows one.
TEST_F(UI_SelectSkillTest, FirstPlayPointerOnlyAtTheFirstLevelUp) {
    struct Case {
        bool firstPlay;
        int wave;
        bool pointer;
    };
    // The second and third cases each change one condition of the first, so the pointer is shown
    // to need both the first play and counter 2.
    for (const Case c : {Case{true, 2, true}, Case{true, 3, false}, Case{false, 2, false}}) {
        gm->mFirstPlayTag_ = c.firstPlay;
        gm->mCurrentWave_ = c.wave;
        UI_SelectSkill* choice = Open({32, 0, 33});
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !choice->IsRolling(); }, 400));
        engine::Ref<engine::GameObject> pointer = choice->TutorialPointer();
        ASSERT_EQ(pointer != nullptr, c.pointer) << c.firstPlay << " wave " << c.wave;
        if (pointer) {
            EXPECT_EQ(pointer->transform()->parent(), choice->Cards()[1]->transform());
            EXPECT_FLOAT_EQ(pointer->transform()->localScale().x, 1.2f);
            const auto* canvas = pointer->GetComponent<engine::Canvas>();
            const auto* own = choice->GetComponent<engine::Canvas>();
            ASSERT_NE(canvas, nullptr);
            EXPECT_TRUE(canvas->overrideSorting());
            // One above the window's own order, for example 11 over 10; a window without a canvas
            // counts as 0, which gives 1.
            EXPECT_EQ(canvas->sortingOrder(), (own ? own->sortingOrder() : 0) + 1);
        }
        choice->selectedSkill(1);
        RunFrames(2);
        ASSERT_FALSE(Window("UI_SelectSkill"));
        if (pointer) {
            ASSERT_TRUE(pointer) << "the pointer goes back to its pool, not with the window";
            EXPECT_FALSE(pointer->activeSelf());
        }
    }
}

// Under three offered skills the choice logs, closes and lets the battle go on.
TEST_F(UI_SelectSkillTest, UnderThreeSkillsClosesTheChoice) {
    // Two skills cannot fill the three cards. The returned pointer is left unread because the
    // window closes by itself.
    UI_SelectSkill* choice = Open({1, 2});
    (void)choice;
    RunFrames(2);
    EXPECT_FALSE(Window("UI_SelectSkill"));
}

}  // namespace
}  // namespace game
