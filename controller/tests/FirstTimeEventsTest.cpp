// The one way out of every first-time event: by its name, to its own bit, once per player.
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {
namespace {

class FirstTimeEventsTest : public testsupport::SdkControllerTest {
protected:
    // The event names sent since the last look (each with its empty value), then forgets them.
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& call : sdk->CallsTo("trackEvent")) {
            EXPECT_EQ(std::get<std::string>(call.args.at(1)), "");
            names.push_back(std::get<std::string>(call.args.at(0)));
        }
        sdk->ClearCalls();
        return names;
    }
    long Written() {
        const auto n = std::count(calls.begin(), calls.end(), "SaveFirstTimeDotData(true,true)");
        calls.clear();
        return n;
    }
};

// The start-up's, the super plane's, the equipment tutorial's and the forge's, a wave start's and one with its
// trailing blank: each sets its bit, goes out once and writes the first-time section at once.
TEST_F(FirstTimeEventsTest, EachEventSetsItsBitOnce) {
    struct Case {
        const char* name;
        int bit;
    };
    const Case cases[] = {
        {"FirstTime1_loading", 0},           {"FirstTime4_NewAircraft", 3},         {"FirstTime104_Equip", 75},
        {"FirstTime105_ClickFuse", 76},      {"FirstTime107_ConfirmClickFuse", 78}, {"FirstTime100_3_1wave", 101},
        {"FirstTime14_1_EnergyCrystal ", 9}, {"FirstTime27_1_SettlementPage", 18}};
    for (const Case& c : cases) {
        Sent();
        calls.clear();
        EXPECT_FALSE(gm->GetFirstTimeProgressByIndex(c.bit)) << c.name;
        gm->DoFirstTimeDotLogic(c.name);
        gm->DoFirstTimeDotLogic(c.name);
        EXPECT_TRUE(gm->GetFirstTimeProgressByIndex(c.bit)) << c.name;
        EXPECT_EQ(Sent(), std::vector<std::string>{c.name});
        EXPECT_EQ(Written(), 1) << c.name;
    }
    EXPECT_EQ(std::count(gm->mFirstTimeDotBit_.begin(), gm->mFirstTimeDotBit_.end(), true),
              static_cast<long>(std::size(cases)));
}

// A shared bit goes to whichever event comes first; forced tutorials off send nothing; a name that is no
// first-time event is reported and sends nothing.
TEST_F(FirstTimeEventsTest, SharedBitsTutorialsOffAndUnknownNames) {
    gm->DoFirstTimeDotLogic("FirstTime45_Equipment");
    gm->DoFirstTimeDotLogic("FirstTime62_2_23wave");
    EXPECT_EQ(Sent(), std::vector<std::string>{"FirstTime45_Equipment"});

    gm->mNotCallForceTudor_ = true;
    gm->DoFirstTimeDotLogic("FirstTime104_Equip");
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(gm->GetFirstTimeProgressByIndex(75));
    gm->mNotCallForceTudor_ = false;

    log.Clear();
    gm->DoFirstTimeDotLogic("FirstTime999_Nothing");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(log.Count("\"FirstTime999_Nothing\" is no first-time event", engine::LogLevel::Warning), 1u);
    EXPECT_FALSE(gm->GetFirstTimeProgressByIndex(160));
}

}  // namespace
}  // namespace game
