#include "controller/GameManager.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_Revive.h"
#include "screens/offers/TicketLabel.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

namespace game {
namespace {

class UI_ReviveTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::GameObject* plane = engine::GameObject::Create("Player");
        player = plane->AddComponent<testsupport::FakePlayer>();
        gm->mPlayer_ = player;
    }
    UI_Revive* Open() {
        engine::GameObject* window = gm->CreatePopUp("UI_Revive");
        auto* offer = window ? window->GetComponent<UI_Revive>() : nullptr;
        RunFrames(1);
        return offer;
    }
    int Revives() const { return static_cast<int>(std::count(player->calls.begin(), player->calls.end(), "revive()")); }
    int Lives() const { return Model().GetStorageItemByType(ItemType::eMoreLife)->mCount_(); }
    bool Sent(const std::string& event) const {
        for (const auto& call : sdk->CallsTo("trackEvent"))
            if (const auto* name = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
                name && *name == event)
                return true;
        return false;
    }

    testsupport::FakePlayer* player = nullptr;
};

// The offer pauses the battle and counts down in real time with the count sound; at 0 it stays open.
TEST_F(UI_ReviveTest, PausesTheBattleAndCountsDownToZeroThenWaits) {
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Text_Countdown);
    EXPECT_EQ(offer->Text_Countdown->text(), "5");
    RunSeconds(1.05);
    EXPECT_EQ(offer->Text_Countdown->text(), "4");
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale()), 0.0f);
    RunSeconds(6);
    EXPECT_EQ(offer->totalTime, 0);
    EXPECT_EQ(offer->Text_Countdown->text(), "0");
    EXPECT_TRUE(Window("UI_Revive"));
}

// Closing gives the revive up once: the offer goes, the battle's time runs again, the results open.
TEST_F(UI_ReviveTest, TheCloseButtonEndsTheBattleWithTheResultsOnce) {
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Btn_Close);
    offer->Btn_Close->Press();
    offer->CloseAndShowResults(false);
    EXPECT_TRUE(Window("UI_GameOver"));
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Revive"));
    EXPECT_EQ(engine::Object::FindObjectsOfType<UI_GameOver>().size(), 1u);
    EXPECT_EQ(Revives(), 0);
}

// 30 diamonds buy the revive and leave 0; 29 open the diamond shop and hold the countdown, and the revive
// runs when the shop closes with enough diamonds.
TEST_F(UI_ReviveTest, DiamondReviveSpendsThirtyOrOpensTheShopAndRetriesOnClose) {
    Model().SetDiamondValue(30);
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    offer->OnGemRevive();
    EXPECT_EQ(Model().DiamondCount(), 0);
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(gm->mRevive_, 2) << "the controller keeps the kind for the stage-end record";
    EXPECT_TRUE(Sent("revival_gems"));
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Revive"));

    Model().SetDiamondValue(29);
    offer = Open();
    ASSERT_NE(offer, nullptr);
    offer->OnGemRevive();
    EXPECT_EQ(Revives(), 1);
    ASSERT_TRUE(Window("UI_LackShop_Gem"));
    EXPECT_TRUE(offer->pauseTiming);
    RunSeconds(2);
    EXPECT_EQ(offer->totalTime, 5);
    Model().SetDiamondValue(40);
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_LackShop_Gem", true);
    RunFrames(3);
    EXPECT_EQ(Revives(), 2);
    EXPECT_EQ(Model().DiamondCount(), 10);
}

// With extra lives the free button shows their count and the diamond button goes; a double tap spends one life.
TEST_F(UI_ReviveTest, ExtraLifeReviveSpendsOneLifeEvenOnADoubleTap) {
    Model().AddItemToStorage(ItemType::eMoreLife, 2, false);
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Btn_FreeRevive && offer->Btn_GemRevive && offer->Text_TMP_ReviveCount);
    EXPECT_TRUE(offer->Btn_FreeRevive->gameObject()->activeSelf());
    EXPECT_FALSE(offer->Btn_GemRevive->gameObject()->activeSelf());
    EXPECT_EQ(offer->Text_TMP_ReviveCount->text(), "2/1");
    offer->Btn_FreeRevive->Press();
    offer->Btn_FreeRevive->Press();
    offer->OnFreeRevive();
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(gm->mRevive_, 3);
}

// A video revives only on "finished" (6) of a request still out, once; a failed video (7) ends the request and
// gives the countdown back, and a finish heard after it revives nothing.
TEST_F(UI_ReviveTest, VideoRevivesOnceOnTheFinishedEventOnly) {
    sdk->Answer("hasRewardAd", false);
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    offer->OnVideoRevive();
    EXPECT_FALSE(offer->pauseTiming);
    sdk->Answer("hasRewardAd", true);
    offer->OnVideoRevive();
    EXPECT_TRUE(offer->pauseTiming);
    using T = NimboSdk::AdEventType;
    NimboSdkListener::OnAdEvent.Invoke(T::AdShown, 0, "freevideo", 2);
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFailed, 0, "freevideo", 2);
    RunFrames(2);
    EXPECT_EQ(Revives(), 0);
    EXPECT_TRUE(Window("UI_Revive"));
    EXPECT_FALSE(offer->pauseTiming);
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 0, "freevideo", 2);
    RunFrames(2);
    EXPECT_EQ(Revives(), 0);
    offer->OnVideoRevive();
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdClosed, 0, "freevideo", 2);
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 0, "freevideo", 2);
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 0, "freevideo", 2);
    NimboSdkListener::OnAdEvent.Invoke(T::AdClosed, 0, "freevideo", 2);
    RunFrames(3);
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(gm->mRevive_, 1);
    EXPECT_FALSE(Window("UI_Revive"));
}

// A ticket is spent before the video: one ticket for one revive; without tickets the ticket button shows tip 90.
TEST_F(UI_ReviveTest, TicketReviveSpendsOneTicket) {
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    offer->OnVideoTicket();
    EXPECT_EQ(Revives(), 0);
    EXPECT_TRUE(Window("UI_Revive"));
    RunFrames(2);
    offer->Btn_Close->SetInteractable(true);
    Model().AddItemToStorage(ItemType::eMovieTicket, 1, false);
    EXPECT_EQ(TicketLabel(1), "<color=#FFDF04>1</color>/1");
    EXPECT_EQ(TicketLabel(0), "<color=#FF0000>0</color>/1");
    offer->OnVideoRevive();
    offer->OnVideoTicket();
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(gm->mRevive_, 1);
}

}  // namespace
}  // namespace game
