// The packaged main road, then an endless run entered from its hub with three planes in the hangar: the process
// stops while the starting-skill choice is up, and the resumed run shows the same offer. Four taps on offered
// skills start the battle; the plane is shot down three times, two of them taken over by another plane picked by
// taps on its row and the select button, the last ending the run, and the results lead back to the hub. Every tap
// lands at the centre of its object on screen, as a finger's would.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/links/IPlayer.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_InGame_Shop_Exp.h"
#include "screens/battle/UI_SelectSkill.h"
#include "screens/menu/UI_ResumeGame.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/Btn_PlaneItem_EndlessSAComponent.h"
#include "screens/modes/UI_Endless_Main.h"
#include "screens/modes/UI_Endless_SelectPlane.h"
#include "screens/modes/UI_Endless_SelectSkill.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TapCentre.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using game::GameManager;
using game::UI_Manager;

UI_Manager& Ui() {
    return *UI_Manager::GetInstance();
}

GameManager& Gm() {
    return *GameManager::GetInstance();
}

// Steps frames until `done` holds, taking the middle card of any level-up choice and leaving the wave shop
// unbought; the frames it took, or -1.
int StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
        if (done()) return f;
        if (auto* pick = Ui().GetWindow<game::UI_SelectSkill>("UI_SelectSkill"); pick && !pick->IsRolling())
            pick->selectedSkill(1);
        if (auto* shop = Ui().GetWindow<game::UI_InGame_Shop_Exp>("UI_InGame_Shop_Exp"))
            if (auto* panel = shop->Shop()) panel->Close();
        apptest::StepFrames(1);
    }
    return done() ? maxFrames : -1;
}

game::UI_Endless_SelectSkill* SkillChoice() {
    return Ui().GetWindow<game::UI_Endless_SelectSkill>(game::UI_Endless_SelectSkill::kName);
}

game::UI_Endless_SelectPlane* PlaneChoice() {
    return Ui().GetWindow<game::UI_Endless_SelectPlane>(game::UI_Endless_SelectPlane::kName);
}

std::vector<int> OfferOf(const game::UI_Endless_SelectSkill& choice) {
    std::vector<int> types;
    for (const auto& skill : choice.Offer()) types.push_back(skill ? static_cast<int>(skill->mSkillType_) : -1);
    return types;
}

// The hangar holds the first three planes, levels 3, 2, 1 in table order.
std::vector<int> OwnThreePlanes(game::GameRunningData& m) {
    std::vector<int> owned;
    int level = 3;
    for (auto& [index, plane] : m.GetAllPlaneDataDic()) {
        if (!plane || owned.size() == 3) continue;
        plane->mGotTag_ = true;
        plane->SetmLv_(level--);
        owned.push_back(plane->mDataIndex_);
    }
    return owned;
}

bool Flying() {
    GameManager& gm = Gm();
    return gm.mPlayer_.get() && gm.mGameState_() == game::GameState::ePlaying && !SkillChoice() && !PlaneChoice();
}

// Shoots the flying plane down; true once it is dead.
bool ShootDown() {
    if (StepUntil(Flying, 60 * 30) < 0) return false;
    game::IPlayer* player = Gm().mPlayer_.get();
    player->RecoveryHp(-10'000'000, false);
    apptest::StepFrames(1);
    return player->GetHp() < 1;
}

class EndlessRoadTest : public apptest::RoadTest {
protected:
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
};

TEST_F(EndlessRoadTest, ResumedChoiceKeepsItsOfferThenTwoPlaneSwitchesAndTheRunEndsBackAtTheHub) {
    ASSERT_TRUE(apptest::PlayRoadToMenu(road));
    engine::InputScript::Internal_Reset();  // from here on the test plays
    auto* hub = dynamic_cast<game::UI_Endless_Main*>(game::OpenActivityPopUp(game::UI_Endless_Main::NAME));
    ASSERT_TRUE(hub);
    apptest::StepFrames(2);
    const int runs = Gm().EndlessRemainingTimes();
    hub->Btn_StartGame->onClick().Invoke();
    ASSERT_GE(StepUntil([] { return SkillChoice() != nullptr; }, 60 * 30), 0) << "no starting-skill choice";
    apptest::StepFrames(2);
    const std::vector<int> offer = OfferOf(*SkillChoice());
    ASSERT_EQ(offer.size(), static_cast<std::size_t>(game::UI_Endless_SelectSkill::kOfferSize));
    // The idle-reward lesson taught: the restart's menu, whose sign-in has popped today, would start it at once, and a
    // lesson running when the resume offer's turn comes drops the run.
    Gm().mTalentTimeCollectTeachTag_ = true;
    Gm().SaveOtherInfo(Gm().mArchiveData_.get(), true, false);
    engine::Runtime::Quit();

    // The second start offers the run back; taken, its choice shows the offer it had.
    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again));
    EXPECT_EQ(Gm().EndlessRemainingTimes(), runs - 1) << "the run stays spent";
    const std::vector<int> planes = OwnThreePlanes(*Gm().GetRunningData());
    ASSERT_GE(StepUntil([] { return Ui().IsWindowExist("UI_ResumeGame"); }, 60 * 10), 0) << "no resume offer";
    apptest::StepFrames(30);
    Ui().GetWindow<game::UI_ResumeGame>("UI_ResumeGame")->Btn_Confirm->onClick().Invoke();
    ASSERT_GE(StepUntil([] { return SkillChoice() != nullptr; }, 60 * 30), 0) << "the resumed run has no choice";
    apptest::StepFrames(2);
    game::UI_Endless_SelectSkill* choice = SkillChoice();
    EXPECT_EQ(OfferOf(*choice), offer) << "the resumed choice shows the stored offer";

    // Four taps fill the slots in order; the window goes and the battle starts with the four.
    ASSERT_EQ(choice->Cells().size(), offer.size());
    apptest::StepFrames(20);  // the window's entrance
    for (std::size_t i = 0; i < 4; ++i) ASSERT_EQ(testsupport::TapCentre(*choice->Cells()[i]), "") << "cell " << i;
    ASSERT_EQ(choice->Chosen().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(choice->Slots()[i]->SkillData()->mSkillType_), offer[i]) << "slot " << i;
    std::vector<game::StageSkillType> chosen;
    for (const auto& skill : choice->Chosen()) chosen.push_back(skill->mSkillType_);
    ASSERT_GE(StepUntil([] { return SkillChoice() == nullptr; }, 60 * 5), 0) << "the choice did not close";
    ASSERT_GE(StepUntil(Flying, 60 * 10), 0) << "the battle did not start after the choice";
    apptest::StepFrames(120);
    const auto& held = Gm().GetRunningData()->mAllGettedStageSkillDic_;
    for (const game::StageSkillType type : chosen)
        EXPECT_TRUE(held.count(type)) << "skill " << static_cast<int>(type) << " did not reach the plane";
    EXPECT_EQ(Gm().EndlessChangePlaneRemainingTime, 2);

    // Two deaths, each taken over by the best plane still alive; the third ends the run.
    for (int death = 0; death < 2; ++death) {
        ASSERT_TRUE(ShootDown()) << "death " << death;
        ASSERT_GE(StepUntil([] { return PlaneChoice() != nullptr; }, 60 * 5), 0) << "no plane switch " << death;
        apptest::StepFrames(2);
        apptest::StepFrames(20);  // the window's entrance
        game::UI_Endless_SelectPlane* window = PlaneChoice();
        ASSERT_EQ(window->Rows().size(), planes.size());
        game::Btn_PlaneItem_EndlessSAComponent* next = window->Rows().front();
        ASSERT_TRUE(next->IsCanUse);
        const int taking = next->PlaneData->mDataIndex_;
        EXPECT_EQ(taking, planes[static_cast<std::size_t>(death + 1)]) << "the best living plane comes first";
        EXPECT_FALSE(window->Rows().back()->IsCanUse) << "the dead plane is listed last";
        ASSERT_EQ(testsupport::TapCentre(*next), "") << "the best plane's row, death " << death;
        EXPECT_EQ(window->Current(), next);
        ASSERT_EQ(testsupport::TapCentre(*window->Btn_Select), "") << "death " << death;
        ASSERT_GE(StepUntil(Flying, 60 * 10), 0) << "the run did not go on after switch " << death;
        EXPECT_EQ(Gm().EndlessRunningPlaneIndex, taking);
        EXPECT_EQ(Gm().EndlessChangePlaneRemainingTime, 1 - death);
        EXPECT_GT(Gm().mPlayer_.get()->GetHp(), 0);
    }
    ASSERT_TRUE(ShootDown()) << "last death";
    const int frames = StepUntil([] { return Ui().IsWindowExist("UI_GameOver"); }, 60 * 10);
    ASSERT_GE(frames, 0) << "no results after the last plane";
    EXPECT_FALSE(PlaneChoice()) << "no switch is left";
    testsupport::PinnedFields fields;
    const std::uint64_t hash =
        testsupport::BattleStateHash::Of(&fields) ^ static_cast<std::uint64_t>(Gm().mCurrentWave_);
    fields.Add("wave", Gm().mCurrentWave_);
    EXPECT_EQ(fields.Moved("EndlessRoad.LastPlane", hash, 4218313637976000462ull), "");

    auto* results = Ui().GetWindow<game::UI_GameOver>("UI_GameOver");
    results->SkipStatAnim();
    ASSERT_GE(StepUntil(
                  [&] {
                      if (Ui().IsWindowExist("UI_LevelUp_Reward"))
                          Ui().RemoveWindowByName("PopUp", "UI_LevelUp_Reward", true);
                      return results->mRevealDone_;
                  },
                  60 * 60),
              0);
    results->ExitAndBackToMainMenu();
    ASSERT_GE(StepUntil([] { return Ui().IsWindowExist(game::UI_Endless_Main::NAME); }, 60 * 40), 0)
        << "the menu reopens the hub after the run";
    EXPECT_FALSE(Gm().mInBattleTag_) << "the run is over";
    engine::Runtime::Quit();
}

}  // namespace
