#include "controller/endless/ChestData.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/items/ItemData.h"
#include "screens/chests/UI_Endless_OpenChest.h"
#include "screens/chests/UI_Expedition_OpenChest.h"
#include "screens/offers/tests/ShopFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ModeChestWindowsTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Model().mMedalGotTag_ = 0;
        Model().mMedalGotTagNew_ = 0;
        gm->mGoldChestAdTimes = 3;
        gm->mChestDataList.at(1).mPrice = 2;
        Model().AddItemToStorage(ItemType::eGoldChest, 2, true);
        RunFrames(2);
    }
    UI_Endless_OpenChest* OpenGold() {
        UI_Endless_OpenChest* w = nullptr;
        OpenWindow<UI_Endless_OpenChest>(UI_Endless_OpenChest::kName, "PopUp", [&w](UI_Endless_OpenChest& c) {
            w = &c;
            c.InitWith(1);
        });
        RunFrames(2);
        return w;
    }
    int GoldChests() const { return Model().GetStorageItemByType(ItemType::eGoldChest)->mCount_(); }
    void SetTickets(int n) {
        const int held = Model().GetMovieTicketCount();
        if (held > 0) Model().ConsumeMovieTicket(held, "");
        if (n > 0) Model().AddItemToStorage(ItemType::eMovieTicket, n, true);
    }
};

// The diamond price per started minute; at 0 the chest opens for free; a gold VIP's hour chest runs 42 minutes.
TEST_F(ModeChestWindowsTest, PricesPerStartedMinuteAndTheFreeOpenAtZero) {
    UI_Endless_OpenChest* chest = OpenGold();
    ASSERT_NE(chest, nullptr);
    // Award group 1 is the gold: its first entry n shows as "n-(n + ceil(n / 2))".
    const int n = gm->mGoldChestData()->mAwards.at(1).front()->mCount_();
    EXPECT_EQ(chest->Text_Reward_CoinNum->text(), std::to_string(n) + "-" + std::to_string(n + (n + 1) / 2));
    const std::pair<int, int> prices[] = {{61, 4}, {60, 2}};
    for (const auto& [seconds, price] : prices) EXPECT_EQ(chest->GetGemCount(seconds), price) << seconds;
    EXPECT_TRUE(Shown(chest->Btn_UnlockGem));
    EXPECT_FALSE(Shown(chest->Btn_Open));
    gm->mGoldChestTimeStamp = kNow - gm->mGoldChestData()->mOpenSeconds;
    EXPECT_EQ(chest->GetGemCount(-1), 0);
    EXPECT_TRUE(Shown(chest->Btn_Open));
    EXPECT_FALSE(Shown(chest->Btn_UnlockGem));

    Model().mMedalGotTag_ = 2;
    gm->mGoldChestTimeStamp = kNow;
    EXPECT_EQ(gm->RemainingGoldChestTime(), 2520);
}

// Three hour cuts a day, by ticket or finished video (interim events do not end the wait); a cut at 30 minutes
// left makes the chest ready.
TEST_F(ModeChestWindowsTest, HourCutsByTicketAndVideoThreeADay) {
    SetTickets(1);
    UI_Endless_OpenChest* chest = OpenGold();
    ASSERT_NE(chest, nullptr);
    const std::int64_t start = gm->mGoldChestTimeStamp;
    Click(chest->Btn_UnlockVideo);
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(gm->mGoldChestTimeStamp, start - 3600);
    EXPECT_EQ(gm->mGoldChestAdTimes, 2);

    sdk->Answer("hasRewardAd", true);
    gm->mGoldChestTimeStamp = kNow;
    Click(chest->Btn_UnlockVideo);
    using T = NimboSdk::AdEventType;
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShown, 1, "freevideo", 2);
    NimboSdkListener::OnAdEvent.Invoke(T::RewardAdShowFinished, 1, "freevideo", 2);
    RunFrames(1);
    EXPECT_EQ(gm->mGoldChestAdTimes, 1);
    EXPECT_EQ(gm->mGoldChestTimeStamp, kNow - 3600);
    EXPECT_EQ(gm->RemainingGoldChestTime(), 0);  // an hour chest cut by an hour
    EXPECT_TRUE(Shown(chest->Btn_Open));

    gm->mGoldChestAdTimes = 0;
    gm->mGoldChestTimeStamp = kNow;
    chest->RefreshUI();
    EXPECT_FALSE(Shown(chest->Btn_UnlockVideo));
}

// Opening spends one chest and grants its awards at once; closing during the opening loses nothing and grants
// nothing twice; with a chest left its timer starts on the next frame.
TEST_F(ModeChestWindowsTest, OpeningGrantsAtOnceAndTheNextTimerStarts) {
    gm->mGoldChestTimeStamp = kNow - gm->mGoldChestData()->mOpenSeconds;
    UI_Endless_OpenChest* chest = OpenGold();
    ASSERT_NE(chest, nullptr);
    const int gold = Model().GoldCount();
    const int diamonds = Model().DiamondCount();
    Click(chest->Btn_Open);
    EXPECT_EQ(GoldChests(), 1);
    EXPECT_TRUE(Model().GoldCount() > gold || Model().DiamondCount() > diamonds);
    const int afterGold = Model().GoldCount();
    Click(chest->Btn_Open);
    chest->Close(true);
    RunSeconds(1.5);
    EXPECT_EQ(GoldChests(), 1);
    EXPECT_EQ(Model().GoldCount(), afterGold);
    EXPECT_EQ(gm->mGoldChestTimeStamp, kNow);
}

// The expedition chest grants as it is built, before the run is reset; the same difficulty grants the same gold.
TEST_F(ModeChestWindowsTest, TheExpeditionChestGrantsAtBuildTheSameGoldTwice) {
    gm->mCurrentDifficult_ = 1;
    const auto first = UI_Expedition_OpenChest::RewardsOf(1);
    const auto second = UI_Expedition_OpenChest::RewardsOf(1);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->mCount_(), second[i]->mCount_()) << i;
    const int gold = Model().GoldCount();
    auto* window = Open<UI_Expedition_OpenChest>(UI_Expedition_OpenChest::kName);
    ASSERT_NE(window, nullptr);
    EXPECT_GT(Model().GoldCount(), gold);
    RunSeconds(1.5);
    EXPECT_TRUE(Window("UI_GotItem"));
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GotItem", true);
    RunFrames(3);
    EXPECT_FALSE(Window(UI_Expedition_OpenChest::kName));
}

}  // namespace
}  // namespace game
