/*
 * Checks which analytics events are sent when menu pages are entered, and how flags on the game
 * manager limit them. The fixture swaps in a fake SDK that records calls; Enter visits a list of
 * pages and returns the resulting events as strings for comparison.
 */
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "screens/wiring/MainMenuServicesForwarder.h"
#include "tests/support/ControllerTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {
namespace {

class PageEntryAnalyticsTest : public testsupport::ControllerTest {
protected:
    // The fake is in place before SetUp initialises NimboSdk. The sdk member can be used here
    // because its default initialiser runs before the constructor body.
    PageEntryAnalyticsTest() { engine::Sdk::SetBackend(sdk); }
    void SetUp() override {
        ControllerTest::SetUp();
        NimboSdk::Instance().Init();
    }
    // Each page entered in turn; the events it sent ("name value").
    std::vector<std::string> Enter(std::initializer_list<int> pages) {
        // Earlier calls are forgotten, so the result holds only the events of this visit list.
        sdk->ClearCalls();
        for (const int page : pages) MainMenuServicesForwarder::PageEntryAnalytics(page);
        std::vector<std::string> out;
        // Name and value are joined by a space, so an event with an empty value ends in one, as in
        // "click_shop_tab ". Calls without exactly two arguments are skipped.
        for (const auto& call : sdk->CallsTo("trackEvent"))
            if (call.args.size() == 2)
                out.push_back(std::get<std::string>(call.args[0]) + " " + std::get<std::string>(call.args[1]));
        return out;
    }

    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
};

TEST_F(PageEntryAnalyticsTest, EachTabsFirstClickIsSentOnceAfterTheDailyReward) {
    // These silent visits must not use up the first clicks: the same tabs still send their events
    // once the reward flag is set.
    EXPECT_EQ(Enter({0, 1, 2, 4}), std::vector<std::string>{}) << "the daily reward was never closed";
    gm->mCloseDailyReward_ = true;
    // Eight visits give four events: pages 0, 1, 2 and 4 send shop, equipment, level and event in
    // that order, and the second round sends nothing.
    EXPECT_EQ(Enter({0, 1, 2, 4, 0, 1, 2, 4}), (std::vector<std::string>{"click_shop_tab ", "click_equipment_tab ",
                                                                         "click_level_tab ", "click_event_tab "}));
    EXPECT_TRUE(gm->mClickTabShaop_ && gm->mClickTabEquip_ && gm->mClickTabMainMenu_ && gm->mClickTabActivity_);

    // The talent tab: its event and one-shot once, and nothing while forced tutorials are off.
    gm->mNotCallForceTudor_ = true;
    // The blocked visit leaves the one-shot unspent, so the next visits can still send it.
    EXPECT_TRUE(Enter({3}).empty());
    gm->mNotCallForceTudor_ = false;
    // Both events come from the first of the two visits; progress index 23 then records that the
    // step is done.
    EXPECT_EQ(Enter({3, 3}), (std::vector<std::string>{"tutorial_talent_menu ", "FirstTime32_TalentClick "}));
    EXPECT_TRUE(gm->GetFirstTimeProgressByIndex(23));
}

TEST_F(PageEntryAnalyticsTest, TheStoreLeadIsSentOnEveryEntryUntilTheFirstChest) {
    gm->mEquipMenuOpenTag_ = true;
    // Two visits give two identical events, unlike the tab clicks. The daily-reward flag is not
    // set here, so no shop click is mixed in.
    EXPECT_EQ(Enter({0, 0}),
              (std::vector<std::string>{"First_Level20 teach,Lead3_Store", "First_Level20 teach,Lead3_Store"}));
    // Each flag is tested alone: opening a chest silences the lead, and so does clearing the
    // equipment-menu flag with the chest flag back at false.
    gm->mOpenTreasureBoxTag_ = true;
    EXPECT_TRUE(Enter({0}).empty());
    gm->mOpenTreasureBoxTag_ = false;
    gm->mEquipMenuOpenTag_ = false;
    EXPECT_TRUE(Enter({0}).empty());
}

}  // namespace
}  // namespace game
