#include "controller/GameManager.h"
#include "controller/links/ITimelineControl.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/StageSkillType.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/battle/ArmsDealersSAComponent.h"
#include "screens/battle/NomarlSupplySAComponent.h"
#include "screens/battle/UI_Supply.h"
#include "screens/battle/VideoSupplySAComponent.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

class UI_SupplyTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        player = engine::GameObject::Create("Player")->AddComponent<testsupport::FakePlayer>();
        gm->mPlayer_ = player;
        gm->mGameModeType_ = GameManager::GameModeType::eNormalMode;
        gm->TimelineControl().SetControlValue("loopangel", 0);
        gm->TimelineControl().SetControlValue("loopdevil", 0);
    }
    VideoSupplySAComponent* OpenMaster() {
        engine::GameObject* go = gm->CreatePopUp("UI_Supply");
        auto* supply = go ? go->GetComponent<UI_Supply>() : nullptr;
        if (!supply) return nullptr;
        supply->ShowMaster();
        RunFrames(1);
        engine::Transform* panel = go->transform()->Find("VideoSupply");
        return panel ? panel->GetComponent<VideoSupplySAComponent>() : nullptr;
    }
    int Loop(const char* name) const { return gm->TimelineControl().GetControlValue(name); }
    // An expedition battle at the map's start node.
    void MakeExpedition() {
        gm->SetCurrentStageIndex(0);
        gm->mGameModeType_ = GameManager::GameModeType::eActivityMode;
        Model().GetCurrentStageData()->mActivityType_ = GameManager::ActivityType::eExpedition;
        gm->CreateExpeditionModeDataArrayByRule();
        gm->mCurrentExpeditionModeData_ = gm->GetExpeditionDataByPos(2, 9);
        gm->mExpeditionGettedSkillIndexList_.clear();
    }
    // The window shown with the angel or the devil, through its panel's first frame.
    engine::Transform* OpenPanel(bool devil) {
        engine::GameObject* go = gm->CreatePopUp("UI_Supply");
        auto* supply = go ? go->GetComponent<UI_Supply>() : nullptr;
        if (!supply) return nullptr;
        if (devil) {
            supply->ShowDevil();
        } else {
            supply->ShowAngel();
        }
        RunFrames(1);
        return go->transform()->Find(devil ? "ArmsDealers" : "NomarlSupply");
    }
    testsupport::FakePlayer* player = nullptr;
};

// After the angel the master follows from stage index 5 while it has not been offered; else the cut scene goes on.
TEST_F(UI_SupplyTest, TheMasterFollowsTheAngelFromStageFiveOnce) {
    struct Case {
        int stage;
        int option;
        bool master;
    };
    const Case cases[] = {{4, 0, false}, {5, 0, true}, {5, -1, false}, {7, 1, false}};
    for (const Case& c : cases) {
        gm->mCurrentStageIndex_ = c.stage;
        Model().mMasterOption_ = c.option;
        gm->TimelineControl().SetControlValue("loopangel", 0);
        UI_Supply::AngelClosed(*gm);
        RunFrames(1);
        EXPECT_EQ(Window("UI_Supply"), c.master) << "stage " << c.stage << " option " << c.option;
        EXPECT_EQ(Loop("loopangel"), c.master ? 0 : 1) << "stage " << c.stage;
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Supply", true);
        RunFrames(2);
    }
}

// The devil at the first wave reads no wave record: no shop, the cut scene goes on.
TEST_F(UI_SupplyTest, DevilBeforeTheFirstWaveRecordOpensNoShop) {
    gm->mCurrentWave_ = 2;  // wave index 0: the record before it does not exist
    UI_Supply::DevilClosed(*gm, false);
    RunSeconds(1.5);
    EXPECT_FALSE(Window("UI_InGame_Shop_Exp"));
    EXPECT_EQ(Loop("loopdevil"), 1);
}

// A ticket buys the buff at once; closing declines it for the battle.
TEST_F(UI_SupplyTest, MasterTicketGrantsAndCloseDeclines) {
    Model().mMasterOption_ = 0;
    Model().AddItemToStorage(ItemType::eMovieTicket, 1, false);
    VideoSupplySAComponent* master = OpenMaster();
    ASSERT_NE(master, nullptr);
    master->OnVideo();
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(Model().mMasterOption_, master->randOption);
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Supply"));
    EXPECT_EQ(Loop("loopangel"), 1);

    Model().mMasterOption_ = 0;
    master = OpenMaster();
    ASSERT_NE(master, nullptr);
    master->Decline();
    EXPECT_EQ(Model().mMasterOption_, -1);
}

// A video that closes first declines; its reward, arriving after the panel has gone, still applies once.
TEST_F(UI_SupplyTest, AVideosLateRewardAppliesOnce) {
    Model().mMasterOption_ = 0;
    sdk->Answer("hasRewardAd", true);
    VideoSupplySAComponent* master = OpenMaster();
    ASSERT_NE(master, nullptr);
    const int option = master->randOption;
    master->OnVideo();
    EXPECT_EQ(RewardAdsShown(), std::vector<std::string>{"freevideo/1"});
    using T = NimboSdk::AdEventType;
    NimboSdkListener::OnAdEvent.Invoke(T::AdShown, 0, "freevideo", 2);
    EXPECT_TRUE(Window("UI_Supply")) << "showing the ad is not the end of the panel";
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdClosed, 0, "freevideo", 2);
    EXPECT_EQ(Model().mMasterOption_, -1);
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Supply"));
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 0, "freevideo", 2);
    EXPECT_EQ(Model().mMasterOption_, option);
    Model().mMasterOption_ = 0;
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 0, "freevideo", 2);
    EXPECT_EQ(Model().mMasterOption_, 0) << "once";
}

// In an expedition the angel's pick and the devil's deal need no flight: the skill goes into the expedition's
// save at once (the deal's count with it), the node is passed and the cut scene goes on.
TEST_F(UI_SupplyTest, ExpeditionGainsGoIntoItsSaveWithoutAFlight) {
    for (const bool devil : {false, true}) {
        MakeExpedition();
        const int dealsBefore = Model().GetDevilSelectedTimeInBattleScene();
        engine::Transform* panel = OpenPanel(devil);
        ASSERT_NE(panel, nullptr);
        if (devil) {
            panel->GetComponent<ArmsDealersSAComponent>()->Deal();
        } else {
            panel->GetComponent<NomarlSupplySAComponent>()->Pick(0);
        }
        RunFrames(3);
        EXPECT_FALSE(Window("UI_Supply"));
        ASSERT_EQ(gm->mExpeditionGettedSkillIndexList_.size(), 1u) << devil;
        const int type = gm->mExpeditionGettedSkillIndexList_.front();
        EXPECT_FALSE(Model().GetGettedStageSkillByType(static_cast<StageSkillType>(type))) << "no flight grants it";
        EXPECT_TRUE(gm->GetExpeditionDataByPos(2, 9)->mIsPass_) << devil;
        EXPECT_EQ(Loop(devil ? "loopdevil" : "loopangel"), 1);

        gm->mExpeditionGettedSkillIndexList_.clear();
        Model().ChangeDevilSelectedTimeInBattleScene(-Model().GetDevilSelectedTimeInBattleScene());
        gm->LoadBattleExpeditionData(gm->mArchiveData_.get());
        EXPECT_EQ(gm->mExpeditionGettedSkillIndexList_, std::vector<int>{type}) << "saved, devil " << devil;
        EXPECT_EQ(Model().GetDevilSelectedTimeInBattleScene(), devil ? dealsBefore + 1 : dealsBefore);
        gm->ResetExpeditionBattleData(gm->mArchiveData_.get(), true);
        gm->TimelineControl().SetControlValue("loopangel", 0);
        gm->TimelineControl().SetControlValue("loopdevil", 0);
    }
}

// The angel's first showing at a listed wave of an early stage sends its one-time event (the flag keeps it to
// once); other waves and activities send none.
TEST_F(UI_SupplyTest, TheAngelsFirstShowingsSendTheirOneTimeEvent) {
    struct Case {
        int stage, counter;
        GameManager::GameModeType mode;
        int bit;  // -1: none
    };
    using M = GameManager::GameModeType;
    const Case cases[] = {{0, 7, M::eNormalMode, 5},
                          {3, 21, M::eNormalMode, 146},
                          {1, 8, M::eNormalMode, -1},
                          {1, 7, M::eActivityMode, -1}};
    for (const Case& c : cases) {
        gm->mCurrentStageIndex_ = c.stage;
        gm->mCurrentWave_ = c.counter;
        gm->mGameModeType_ = c.mode;
        gm->mFirstTimeDotBit_.assign(160, false);
        calls.clear();
        ASSERT_NE(OpenPanel(false), nullptr);
        const auto written = std::count(calls.begin(), calls.end(), "SaveFirstTimeDotData(true,true)");
        EXPECT_EQ(written, c.bit >= 0 ? 1 : 0) << "stage " << c.stage << " counter " << c.counter;
        if (c.bit >= 0) {
            EXPECT_TRUE(gm->GetFirstTimeProgressByIndex(c.bit)) << c.bit;
        }
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Supply", true);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace game
