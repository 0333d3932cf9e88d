// The packaged main road with the real-money shop on top: back in the menu, page 0's diamond row 2 is bought
// through a scripted device (the first pack pays twice), a gold row is paid in diamonds and a gold video is
// watched; a second process start finds the balances and the spent double bonus as the first run left them.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "screens/road/RoadLog.h"
#include "screens/shop/Page_ShopSAComponent.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using game::GameManager;

struct Balances {
    int gold = 0;
    int diamonds = 0;
    bool boughtDiamonds = false;
};

Balances Read(const GameManager& gm) {
    const game::GameRunningData& m = *gm.GetRunningData();
    return {m.GoldCount(), m.DiamondCount(), gm.mBoughtDiamondTag_};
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
    auto sdk = apptest::PayingDevice();
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, sdk));
    ASSERT_NE(game::LiveGameManager(), nullptr);
    GameManager& gm = *game::LiveGameManager();
    game::GameRunningData& m = *gm.GetRunningData();
    apptest::UseTestPayloadKey();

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
    testsupport::PinnedFields fields;
    std::uint64_t h = testsupport::BattleStateHash::Of(&fields);
    fields.Mix(h, "pack", std::int64_t{pack});
    fields.Mix(h, "cost", std::int64_t{cost});
    fields.Mix(h, "row gold", std::int64_t{rowGold});
    fields.Mix(h, "video gold", std::int64_t{videoGold});
    fields.Mix(h, "gold", std::int64_t{first.gold});
    fields.Mix(h, "diamonds", std::int64_t{first.diamonds});
    EXPECT_EQ(fields.Moved("ShopRoad.First", h, 11656242398800561319ull), "");
    engine::Runtime::Quit();

    // The restart: the balances as left, and the next diamond pack no longer doubles.
    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again, apptest::PayingDevice()));
    const Balances second = Read(*GameManager::GetInstance());
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.diamonds, first.diamonds);
    EXPECT_TRUE(second.boughtDiamonds);
    engine::Runtime::Quit();
}

}  // namespace
