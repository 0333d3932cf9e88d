#include "controller/GameManager.h"
#include "controller/links/ITimelineControl.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/battle/UI_Supply.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace game
