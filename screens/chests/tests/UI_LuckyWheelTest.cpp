/*
 * Drives the lucky wheel window and checks two of its types: the pass-level wheel, which pays gold
 * into the battle counter while time stands still, and the video wheel, which a movie ticket can
 * start. The tests open the window through OpenWheel, press its buttons, then compare the model's
 * counters and the window's own state with what they were before.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Time.h"
#include "screens/chests/UI_LuckyWheel.h"
#include "screens/offers/tests/ShopFixture.h"

namespace game {
namespace {

using testsupport::ShopFixture;
using Type = IUI_LuckyWheel::LuckyWheelType;

class UI_LuckyWheelTest : public ShopFixture {
protected:
    // Opened as the battle opens it: the type set before the window is built.
    UI_LuckyWheel* OpenWheel(Type type) {
        UI_LuckyWheel* wheel = nullptr;
        // The pointer is caught inside the setup callback and stays null if that never runs, so
        // the tests assert on it before use.
        OpenWindow<UI_LuckyWheel>(UI_LuckyWheel::kName, "PopUp", [&wheel, type](UI_LuckyWheel& w) {
            w.setTableType(type);
            wheel = &w;
        });
        RunFrames(1);
        return wheel;
    }
    // The lowest matching slot wins when a type appears twice; entries that are not ItemData are
    // passed over, and -1 means no match.
    static int SlotOf(const UI_LuckyWheel& wheel, ItemType type) {
        for (std::size_t i = 0; i < wheel.tableItems.size(); ++i)
            if (auto item = std::dynamic_pointer_cast<ItemData>(wheel.tableItems[i]);
                item && item->mItemType_() == type)
                return static_cast<int>(i);
        return -1;
    }
    // Tops up but never takes away: Tickets(1) adds one to an empty store and nothing to a store
    // of three.
    void Tickets(int count) {
        const int now = Model().GetMovieTicketCount();
        if (count > now) Model().AddItemToStorage(ItemType::eMovieTicket, count - now, false);
    }
};

TEST_F(UI_LuckyWheelTest, PassLevelGoldGoesToTheBattleCounterWhileTheGameStandsStill) {
    UI_LuckyWheel* wheel = OpenWheel(Type::TTT_passLevel);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->gameObject()->GetComponent<IUI_LuckyWheel>(), wheel) << "the battle finds it by its link";
    ASSERT_EQ(wheel->tableItems.size(), 6u);
    EXPECT_EQ(wheel->itemList.size(), 6u);
    EXPECT_TRUE(Shown(wheel->Btn_Start));
    EXPECT_FALSE(Shown(wheel->Btn_Back)) << "the pass-level wheel is left only by spinning";
    EXPECT_FALSE(Shown(wheel->Btn_VideoStart));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale()), 0.0f);

    const int slot = SlotOf(*wheel, ItemType::eGold);
    // Must stop the test here, since -1 cast to size_t below would index far past the table.
    ASSERT_GE(slot, 0);
    // Overwrites the draw with the gold slot, so the prize is known before the spin and can be
    // read from the table.
    wheel->randResult = slot;
    const int won = wheel->tableItems[static_cast<std::size_t>(slot)]->mCount_();
    const int battleGold = Model().PlayerGoldInBattleScene();
    const int balance = Model().GoldCount();
    Click(wheel->Btn_Start);
    // The second press lands while the wheel turns; it must not redraw, and the exact gold check
    // below would catch a double payment.
    Click(wheel->Btn_Start);
    EXPECT_TRUE(wheel->isUpdate);
    EXPECT_EQ(wheel->randResult, slot) << "the draw is fixed before the press";
    ASSERT_TRUE(RunUntil([&] { return !wheel->isUpdate; }, 400));
    EXPECT_EQ(Model().PlayerGoldInBattleScene(), battleGold + won);
    EXPECT_EQ(Model().GoldCount(), balance) << "the battle's gold, not the balance";
    RunSeconds(2);
    EXPECT_FALSE(Window(UI_LuckyWheel::kName));
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale()), 1.0f) << "the game resumes when the wheel goes";
}

TEST_F(UI_LuckyWheelTest, AMovieTicketSpinsTheVideoWheelAtOnce) {
    Tickets(1);
    gm->mAdTurntableTimes = 3;
    UI_LuckyWheel* wheel = OpenWheel(Type::TTT_ad);
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(Shown(wheel->Btn_Start));
    EXPECT_TRUE(Shown(wheel->Btn_Back));
    EXPECT_TRUE(Shown(wheel->Img_TicketIcon));
    // No frame runs between this press and the checks, so the ticket must be spent, the turn
    // counted (3 to 2) and the spin begun within the click itself.
    Click(wheel->Btn_VideoStart);
    EXPECT_TRUE(wheel->isUpdate);
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(gm->mAdTurntableTimes, 2);
    EXPECT_FALSE(Shown(wheel->Btn_Back));
    Click(wheel->Btn_Back);
    RunFrames(3);
    EXPECT_TRUE(Window(UI_LuckyWheel::kName)) << "no way out while it turns";
}

TEST_F(UI_LuckyWheelTest, WithoutTicketOrVideoTheVideoWheelSpendsNothingAndCanBeLeft) {
    gm->mAdTurntableTimes = 3;
    UI_LuckyWheel* wheel = OpenWheel(Type::TTT_ad);
    ASSERT_TRUE(wheel);
    // A leftover ticket would start the wheel and void the checks below.
    ASSERT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_TRUE(Shown(wheel->Img_VideoIcon));
    Click(wheel->Btn_VideoStart);
    EXPECT_FALSE(wheel->isUpdate);
    EXPECT_EQ(gm->mAdTurntableTimes, 3);
    Click(wheel->Btn_Back);
    RunSeconds(1);
    EXPECT_FALSE(Window(UI_LuckyWheel::kName));
}

}  // namespace
}  // namespace game
