// The packaged main road with the real-money shop on top: back in the menu, page 0's diamond row 2 is bought
// through a scripted device (the first pack pays twice), a gold row is paid in diamonds and a gold video is
// watched; a second process start finds the balances and the spent double bonus as the first run left them.
#include "app/tests/InProcessBoot.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "online/OnlineSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "screens/offers/Page_ShopSAComponent.h"
#include "screens/offers/ShopRows.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "screens/road/RoadLog.h"
#include "screens/startup/UI_MainMenu.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace {

using game::GameManager;
using game::NimboSdkListener;

struct Balances {
    int gold = 0;
    int diamonds = 0;
    bool boughtDiamonds = false;
};

Balances Read(const GameManager& gm) {
    const game::GameRunningData& m = *gm.GetRunningData();
    return {m.GoldCount(), m.DiamondCount(), gm.mBoughtDiamondTag_};
}

std::string Text(const engine::SdkValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* l = std::get_if<std::int64_t>(&v)) return std::to_string(*l);
    return {};
}

// The device that pays every purchase and finishes every video, answering through the game's listener.
std::shared_ptr<engine::FakeSdk> PayingDevice() {
    auto sdk = std::make_shared<engine::FakeSdk>();
    sdk->ReplyWith("pay", NimboSdkListener::kObjectName, "onPaymentSuccessWithPayload",
                   [](const engine::SdkCall& c) -> std::optional<std::string> {
                       if (c.args.size() < 2) return std::nullopt;
                       return Text(c.args[0]) + "|" + Text(c.args[1]);
                   });
    sdk->Answer("hasRewardAd", true);
    sdk->ReplyWith("showRewardAd", NimboSdkListener::kObjectName, "onReceiveReward",
                   [](const engine::SdkCall& c) -> std::optional<std::string> {
                       if (c.args.size() < 2) return std::nullopt;
                       return "0|" + Text(c.args[1]) + "|" + Text(c.args[0]);
                   });
    return sdk;
}

class ShopRoadTest : public apptest::RoadTest {
protected:
    static void Click(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick().Invoke();
        apptest::StepFrames(3);
    }
};

TEST_F(ShopRoadTest, TheShopsPurchasesOutliveARestart) {
    testsupport::TempPersistentRoot data;
    auto sdk = PayingDevice();
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, sdk));
    ASSERT_TRUE(GameManager::IsInstantiated());
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    // The packaged game carries no payload key; the test's device has one.
    game::OnlineSettings keyed = game::OnlineSettings::Get();
    keyed.payloadKey = "0123456789abcdef0123456789abcdef";
    keyed.payloadIv = "000102030405060708090a0b0c0d0e0f";
    game::OnlineSettings::Set(keyed);

    auto* menu = game::UI_Manager::GetInstance()->GetWindow<game::UI_MainMenu>("UI_MainMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->PageView(), nullptr);
    menu->PageView()->SetCurrentPage(0);
    apptest::StepFrames(30);
    auto* page = engine::Object::FindObjectOfType<game::Page_ShopSAComponent>();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->diamondRows.widgets.size(), 3u);
    ASSERT_GE(page->goldSellItemList.size(), 2u);
    const Balances start = Read(gm);
    EXPECT_FALSE(start.boughtDiamonds);

    // Diamond row 2, tapped twice: one payment, granted once at twice the pack.
    const int pack = m.mDiamondSellDataList_[2].mCount;
    page->diamondRows.widgets[2]->Btn->onClick().Invoke();
    Click(page->diamondRows.widgets[2]->Btn);
    apptest::StepFrames(10);
    EXPECT_EQ(sdk->CallCount("pay"), 1u);
    EXPECT_FALSE(gm.IsPurchaseInFlight());
    EXPECT_EQ(m.DiamondCount(), start.diamonds + 2 * pack);
    EXPECT_TRUE(gm.mBoughtDiamondTag_);

    // Gold row 1 for diamonds, confirmed in the spend tip.
    const int cost = m.mGoldSellDataList_[1].mCost;
    const int rowGold = page->GetGoldCount(1);
    Click(page->goldSellItemList[1]->Btn);
    auto* tip =
        game::UI_Manager::GetInstance()->GetWindow<game::UI_Tips_SpendGem>(game::UI_Tips_SpendGem::kName, "PopUp");
    ASSERT_NE(tip, nullptr);
    Click(tip->Btn_Confirm);
    apptest::StepFrames(10);
    EXPECT_EQ(m.DiamondCount(), start.diamonds + 2 * pack - cost);
    EXPECT_EQ(m.GoldCount(), start.gold + rowGold);

    // Gold row 0 is the video: the device finishes it and the row's gold comes once.
    const int videoGold = page->GetGoldCount(0);
    Click(page->goldSellItemList[0]->Btn);
    apptest::StepFrames(10);
    EXPECT_EQ(sdk->CallCount("showRewardAd"), 1u);
    EXPECT_EQ(m.GoldCount(), start.gold + rowGold + videoGold);
    const Balances first = Read(gm);
    std::uint64_t h = 1469598103934665603ull;
    for (const std::int64_t v : {std::int64_t{pack}, std::int64_t{cost}, std::int64_t{rowGold}, std::int64_t{videoGold},
                                 std::int64_t{first.gold}, std::int64_t{first.diamonds}})
        h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
    EXPECT_EQ(h, 18299932522914517755ull) << h;
    engine::Runtime::Quit();

    // The restart: the balances as left, and the next diamond pack no longer doubles.
    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again, PayingDevice()));
    const Balances second = Read(*GameManager::GetInstance());
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.diamonds, first.diamonds);
    EXPECT_TRUE(second.boughtDiamonds);
    engine::Runtime::Quit();
}

}  // namespace
