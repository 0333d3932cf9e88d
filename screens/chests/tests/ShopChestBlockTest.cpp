/*
 * Runs the shop page's chest block through its countdowns, its key and diamond buttons, the
 * guarantee texts and the local notifications. Tests put timestamps, keys and counters in place,
 * build a page with Block() and in most cases call Tick so that the block refreshes from them.
 * Block() stores the page that Tick steps, so Tick needs a page that is still alive. Results are
 * read from the block's buttons and texts, the storage counts and the log.
 */
#include "framework/Format.h"
#include "model/items/ItemData.h"
#include "screens/chests/ShopChestBlock.h"
#include "screens/chests/UI_OpenChest.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <string>

namespace game {
namespace {

using testsupport::ShopFixture;

// The shop page's chest block on the packaged chest records.
class ShopChestBlockTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        gm->mEquipMenuOpenTag_ = true;
        gm->mOpenTreasureBoxTag_ = true;
        gm->mLuckyDrawDoTimes_ = 0;
        // Both flags are reached without an object and outlive the page, so they are cleared here
        // or one test's notification would silence the next one's.
        ShopChestBlock::GoldBoxControl() = ShopChestBlock::LegendBoxControl() = false;
    }
    // Moves the stored count to exactly `count` by its difference: 12 held and 9 wanted consumes
    // 3. The storage entry must exist, as it is dereferenced at once.
    void Keys(ItemType type, int count) {
        const int now = Model().GetStorageItemByType(type)->mCount_();
        if (count > now) Model().AddItemToStorage(type, count - now, false);
        if (count < now) Model().ConsumeStorageItem(type, now - count, false, "");
    }
    // Builds a new page on each call and keeps it for Tick; without a page or its treasure group
    // the result is null.
    ChestBlockSAComponent* Block() {
        page = MakePage();
        return page && page->TreasureGroup ? page->TreasureGroup->GetComponentInChildren<ChestBlockSAComponent>(true)
                                           : nullptr;
    }
    void Tick(int seconds = 1) {
        // Each step passes slightly more than a second, so a one-second timer comes due every time
        // despite rounding.
        for (int i = 0; i < seconds; ++i) page->Step(1.1f);
    }
    std::string Text(int row) const { return Model().GetShowText(row); }
    // The saved ad timestamps are in milliseconds, the test clock in seconds.
    static std::int64_t Ms(std::int64_t seconds) { return seconds * 1000; }

    // Set by Block(). After a test destroys the page, Block() has to run again before the next
    // Tick.
    Page_ShopSAComponent* page = nullptr;
};

TEST_F(ShopChestBlockTest, CountdownsReadInTheirTwoLargestUnits) {
    struct Case {
        std::int64_t seconds;
        std::string inner;
    };
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, of which only day and hour are kept. 7200 s
    // is exactly two hours, and the empty minutes are left out.
    for (const Case& c : {Case{90061, Format(Text(23), 1) + " " + Format(Text(24), 1)},
                          Case{3599, Format(Text(25), 59) + " " + Format(Text(26), 59)}, Case{59, Format(Text(26), 59)},
                          Case{7200, Format(Text(24), 2)}})
        EXPECT_EQ(ShopChestBlock::GetTimeStr(c.seconds), Format(Text(27), c.inner)) << c.seconds;
}

TEST_F(ShopChestBlockTest, AGoldVipHalvesTheCooldownsOnce) {
    Model().mMedalGotTag_ = 2;
    // 7201 halves to 3600 in whole seconds and to 1800 if halved again, which tells the two ages
    // tried below apart.
    Model().GetTreasureBoxDataByType(TreasureType::eTreasureGold)->mTimimg = 7201;
    // 1801 s ago: ready after two halvings, not after one.
    gm->mLastGoldBoxAdTimestamp_ = Ms(kNow - 1801);
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    // Several ticks, because a halving repeated at each refresh would not show on the first one.
    Tick(3);
    EXPECT_TRUE(Shown(block->Text_GoldTime));
    EXPECT_FALSE(Shown(block->Btn_GoldVip));
    // All 3600 seconds have passed, and the boundary itself already counts as ready.
    gm->mLastGoldBoxAdTimestamp_ = Ms(kNow - 3600);
    Tick();
    EXPECT_FALSE(Shown(block->Text_GoldTime));
    EXPECT_TRUE(Shown(block->Btn_GoldFree));
    EXPECT_TRUE(log.Contains("cancelLocalMessage:OnGoldBox"));
}

TEST_F(ShopChestBlockTest, TenKeysOfferTheKeyButtonAndTheGuaranteeTextCountsDown) {
    struct Case {
        int keys, drawn;
        bool tenKey, tips1, tips2;
    };
    // With 8 draws done Tips1 shows and contains a 1, with 9 Tips2 takes its place, and with 10
    // neither shows. Nine keys are one short of the ten-key button, so the diamond button stands
    // there instead.
    for (const Case c :
         {Case{9, 8, false, true, false}, Case{10, 9, true, false, true}, Case{12, 10, true, false, false}}) {
        Keys(ItemType::eKeyEpic, c.keys);
        gm->mLuckyDrawDoTimes_ = c.drawn;
        ChestBlockSAComponent* block = Block();
        ASSERT_TRUE(block);
        Tick();
        EXPECT_EQ(Shown(block->Btn_LegendTenKey), c.tenKey) << c.keys;
        EXPECT_EQ(Shown(block->Btn_LegendTenBuy), !c.tenKey) << c.keys;
        EXPECT_EQ(Shown(block->Btn_LegendKey), true) << c.keys;
        EXPECT_EQ(Shown(block->Text_Epic_Tips1), c.tips1) << c.drawn;
        EXPECT_EQ(Shown(block->Text_Epic_Tips2), c.tips2) << c.drawn;
        if (c.tips1) {
            EXPECT_NE(block->Text_Epic_Tips1->text().find('1'), std::string::npos);
        }
        EXPECT_EQ(block->Text_LegendTenKeyNum->text(), std::to_string(c.keys) + "/10");
        // The page goes at once, so the next case does not run beside an old one.
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(ShopChestBlockTest, WithoutAServerClockTheFreeChestsWaitNinetyNineDays) {
    gm->mLastLegendBoxAdTimestamp_ = Ms(kNow - 10);
    // A net time of 0 means that no server clock is known. The time left cannot be worked out
    // then, so a fixed long wait is shown and neither free button takes a press.
    game::ServerClock::SetNetTime(0);
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    Tick();
    EXPECT_EQ(block->Text_LegendTime->text(), ShopChestBlock::GetTimeStr(ShopChestBlock::kNoClockSeconds));
    EXPECT_FALSE(block->Btn_GoldFree->IsInteractable());
    EXPECT_FALSE(block->Btn_LegendFree->IsInteractable());
}

TEST_F(ShopChestBlockTest, ABlockBuiltTwiceSpendsOncePerPress) {
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    // The equipment menu's tag changes: the block is built again.
    gm->mEquipMenuOpenTag_ = false;
    Fire(RefreshGroups::kCheckOpen);
    gm->mEquipMenuOpenTag_ = true;
    Fire(RefreshGroups::kCheckOpen);
    const int cost = Model().GetTreasureBoxDataByType(TreasureType::eTreasureSuperGold)->mCostCount;
    // Three times the cost, so that a listener attached again by each rebuild could really pay and
    // would show in the balance.
    Model().AddItemToStorage(ItemType::eDiamond, 3 * cost, false);
    const int diamonds = Model().DiamondCount();
    Click(block->Btn_GoldTenBuy);
    EXPECT_EQ(Model().DiamondCount(), diamonds - cost);
    EXPECT_TRUE(Window(UI_OpenChest::kName));
    EXPECT_EQ(block->Text_GoldTenPrice->text(), std::to_string(cost));
}

TEST_F(ShopChestBlockTest, AChestThatCannotBeDrawnSpendsNothing) {
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    Model().GetTreasureBoxDataByType(TreasureType::eTreasureLegend)->mGetCount = 0;
    Model().AddItemToStorage(ItemType::eDiamond, 1000, false);
    // With diamonds and a key in stock, a payment taken before the draw is checked would show in
    // one of the two counts.
    Keys(ItemType::eKeyEpic, 1);
    const int diamonds = Model().DiamondCount();
    Click(block->Btn_LegendBuy);
    Click(block->Btn_LegendKey);
    EXPECT_EQ(Model().DiamondCount(), diamonds);
    EXPECT_EQ(Model().GetStorageItemByType(ItemType::eKeyEpic)->mCount_(), 1);
    EXPECT_FALSE(Window(UI_OpenChest::kName));
}

TEST_F(ShopChestBlockTest, TheGoldNotificationIsPushedOncePerProcessAndTheLegendOnePerBuild) {
    // Both chests were used 10 seconds ago, so both cooldowns are running and have an end to
    // announce.
    gm->mLastGoldBoxAdTimestamp_ = gm->mLastLegendBoxAdTimestamp_ = Ms(kNow - 10);
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    Tick(2);
    RunSeconds(5.5);
    EXPECT_EQ(log.Count("pushLocalMessage:OnGoldBox"), 1u);
    engine::Object::DestroyImmediate(page->gameObject());
    // Called only for the new page it stores.
    Block();
    Tick(2);
    RunSeconds(5.5);
    // The gold flag survives the old page, and in these tests only SetUp clears it, so the second
    // page adds no push.
    EXPECT_EQ(log.Count("pushLocalMessage:OnGoldBox"), 1u);
    // The legend flag is cleared by every build, so a new page handles it again.
    EXPECT_EQ(log.Count("pushLocalMessage:OnLegendBox"), 2u);
}

}  // namespace
}  // namespace game
