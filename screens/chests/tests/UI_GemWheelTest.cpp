/*
 * Spins the gem wheel on scripted random numbers and checks when the stake, the winnings and the
 * spin count are booked. Event and diamonds are set before OpenWheel, because the stake is worked
 * out from them by the time the window is open. The model is then compared directly after a click
 * on Btn_Start, since the booking does not wait for the wheel.
 */
#include "platform/engine/Random.h"
#include "protocol/Plane.pb.h"
#include "screens/chests/UI_GemWheel.h"
#include "screens/offers/tests/ShopFixture.h"

#include <memory>

namespace game {
namespace {

using testsupport::ShopFixture;

// The gem wheel on an event of the test's own: control count 500, five spins, ending in `endsIn` seconds.
class UI_GemWheelTest : public ShopFixture {
protected:
    void Event(std::int64_t endsIn) {
        auto config = std::make_shared<GemWheelConfig>();
        config->set_starttime(static_cast<std::uint64_t>(kNow - 100) * 1000);
        config->set_endtime(static_cast<std::uint64_t>(kNow + endsIn) * 1000);
        config->set_gemwheelcontrolcount(500);
        Model().mGemWheelConfig_ = config;
        Model().mGemWheelData_ = std::make_shared<GemWheelData>();
        Model().mGemWheelData_->set_remainbuynumber(5);
        // Clears any earlier stake, so the value read after opening was worked out for this event.
        gm->SetConsumGemCout(0);
    }
    // Sets the balance to exactly `count`, adding or consuming only the difference.
    void Diamonds(int count) {
        const int now = Model().DiamondCount();
        if (count > now) Model().AddItemToStorage(ItemType::eDiamond, count - now, false);
        if (count < now) Model().ConsumeStorageItem(ItemType::eDiamond, now - count, false, "");
    }
    UI_GemWheel* OpenWheel(std::vector<double> draws) {
        // The script is in place before the window exists, so the wheel's first draw is already a
        // scripted one.
        engine::Random::Script(std::move(draws));
        return Open<UI_GemWheel>(UI_GemWheel::kName);
    }
};

TEST_F(UI_GemWheelTest, ASpinBooksItsStakeAndWinningsBeforeTheWheelTurns) {
    Event(3600);
    Diamonds(1000);
    // Slot 0 (x1.6), then the landing offset.
    UI_GemWheel* wheel = OpenWheel({0.0, 0.5});
    ASSERT_TRUE(wheel);
    EXPECT_EQ(gm->mConsumeGemCount_.Value(), 800);
    EXPECT_EQ(wheel->Text_Bet->text(), "800");
    Click(wheel->Btn_Start);
    EXPECT_TRUE(wheel->mIsUpdate_);
    // The stake of 800 wins 800 * 1.6 = 1280, so the balance is 1480 within the click.
    EXPECT_EQ(Model().DiamondCount(), 1000 - 800 + 1280);
    EXPECT_EQ(wheel->SpinsLeft(), 4);
    EXPECT_EQ(gm->mConsumeGemCount_.Value(), 1300) << "the next stake: 1480 diamonds, 4 spins";
    EXPECT_FALSE(Shown(wheel->Btn_Start));
    Click(wheel->Btn_Back);
    RunFrames(5);
    EXPECT_TRUE(Window(UI_GemWheel::kName)) << "no way out while the wheel turns";
    // The limit makes a wheel that never stops fail the test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return !wheel->mIsUpdate_; }, 400));
    EXPECT_TRUE(Window("UI_GotItem"));
    EXPECT_EQ(Model().DiamondCount(), 1480) << "the dialog only shows the winnings";
}

TEST_F(UI_GemWheelTest, SpinsAreRefusedInTheEventsLastMinuteAndWithoutTheStake) {
    Event(3600);
    Diamonds(100);
    UI_GemWheel* wheel = OpenWheel({0.0, 0.5});
    ASSERT_TRUE(wheel);
    EXPECT_EQ(gm->mConsumeGemCount_.Value(), 500) << "below the control count: the control count";
    Click(wheel->Btn_Start);
    EXPECT_FALSE(wheel->mIsUpdate_);
    EXPECT_EQ(Model().DiamondCount(), 100);
    EXPECT_EQ(wheel->SpinsLeft(), 5);

    // Enough for the stake, so the next refusal comes from the time and not from missing diamonds.
    Diamonds(5000);
    // The window stays open through the last minute but takes no spin; it closes only at the end
    // itself, which the second SetNow reaches.
    SetNow(kNow + 3600 - 61);
    RunSeconds(1.2);
    EXPECT_TRUE(wheel->mIsActivityOver_);
    Click(wheel->Btn_Start);
    EXPECT_FALSE(wheel->mIsUpdate_);
    EXPECT_EQ(Model().DiamondCount(), 5000);
    SetNow(kNow + 3600);
    RunSeconds(1.2);
    EXPECT_FALSE(Window(UI_GemWheel::kName));
}

}  // namespace
}  // namespace game
