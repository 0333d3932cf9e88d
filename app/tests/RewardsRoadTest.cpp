// The packaged main road with the reward windows on top: in the menu the road ends in, today's sign-in day is
// signed, and with ten stockings from the battle drops the first Christmas exchange row is taken twice; a second
// process start finds the sign, the exchange count and the spent stockings the first one left. And the week's
// next day: a start 24 hours after the first sign signs the next weekday once, and another start keeps both.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "screens/modes/UI_DailyReward.h"
#include "screens/modes/UI_Holiday_Christmas.h"
#include "screens/road/RoadLog.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::GameManager;
using game::GameRunningData;
using game::ItemType;

constexpr std::uint64_t kFnvBasis = 1469598103934665603ull;

struct Rewards {
    int signBits = 0;
    int signedDays = 0;
    std::vector<int> exchanges;
    int stockings = 0;
    int gold = 0;
    // What the test played after the road: the sign and the exchange as they stand (kept in `fields` too).
    std::uint64_t Hash(testsupport::PinnedFields& fields) const {
        std::uint64_t h = kFnvBasis;
        fields.Mix(h, "sign bits", std::int64_t{signBits});
        fields.Mix(h, "signed days", std::int64_t{signedDays});
        for (const int e : exchanges) fields.Mix(h, "exchange", std::int64_t{e});
        fields.Mix(h, "stockings", std::int64_t{stockings});
        fields.Mix(h, "gold", std::int64_t{gold});
        return h;
    }
};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60.0);
}

int Held(const GameRunningData& m, ItemType type) {
    const auto item = m.GetStorageItemByType(type);
    return item ? item->mCount_() : 0;
}

// 2025-12-30 12:00 UTC, a Tuesday in the holidays.
constexpr std::int64_t kTuesdayMs = 1'767'096'000'000;
// 2026-01-01 12:30 UTC, the device's zone: a Thursday, so the next day is in the same week.
constexpr std::int64_t kThursdayMs = 1'767'270'600'000;
constexpr std::int64_t kDayMs = 24 * 3600 * 1000;
constexpr int kThursday = 4;
constexpr int kFriday = 5;

GameManager& Gm() {
    return *GameManager::GetInstance();
}

// The sign-in window, opened as the play page opens it (or the one already up).
game::UI_DailyReward* OpenSignIn() {
    game::UI_Manager& ui = *game::UI_Manager::GetInstance();
    if (auto* up = ui.GetWindow<game::UI_DailyReward>(game::UI_DailyReward::kName)) return up;
    game::UI_DailyReward* sign = nullptr;
    game::OpenWindow<game::UI_DailyReward>(game::UI_DailyReward::kName, "PopUp",
                                           [&](game::UI_DailyReward& w) { sign = &w; });
    Frames(3);
    return sign;
}

void CloseSignIn() {
    game::UI_Manager::GetInstance()->RemoveWindowByName("PopUp", game::UI_DailyReward::kName, true);
    Frames(2);
}

game::Day_ItemSAComponent* Cell(game::UI_DailyReward& sign, int weekday) {
    for (const auto& cell : sign.mSignItemList)
        if (cell && cell->mIndex == weekday) return cell.get();
    return nullptr;
}

bool Signable(const game::Day_ItemSAComponent& cell) {
    return cell.Btn_Today && cell.Btn_Today->gameObject()->activeSelf();
}

bool SignedOn(int weekday) {
    return game::signin::IsSigned(Gm().mSignBitNum, weekday);
}

// What the two days left: the sign bits and count and the day rewards' stores (Thursday gold, Friday a ticket).
// The week's sign and what it paid (kept in `fields` too); only the save's state, as a restart compares it.
std::uint64_t WeekHash(const GameRunningData& m, testsupport::PinnedFields& fields) {
    std::uint64_t h = kFnvBasis;
    fields.Mix(h, "sign bits", std::int64_t{Gm().mSignBitNum});
    fields.Mix(h, "signed days", std::int64_t{Gm().mSignedDays});
    fields.Mix(h, "gold", std::int64_t{m.GoldCount()});
    fields.Mix(h, "movie tickets", std::int64_t{Held(m, ItemType::eMovieTicket)});
    return h;
}

class RewardsRoadTest : public apptest::RoadTest {
protected:
    // At a fixed instant: the day's sign-in cell, and so what it pays, is the weekday's.
    static Rewards Boot(bool playRoad, std::int64_t utcMs, const std::function<bool(const game::RoadLog&)>& until,
                        const std::function<void(GameManager&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road, utcMs));
        Rewards r;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm);
            const GameRunningData& m = *gm->GetRunningData();
            r.signBits = gm->mSignBitNum;
            r.signedDays = gm->mSignedDays;
            r.exchanges = gm->mChristmasExchangeTimes_;
            r.stockings = Held(m, ItemType::eChristmasStocking);
            r.gold = m.GoldCount();
        }
        engine::Runtime::Quit();
        return r;
    }
};

TEST_F(RewardsRoadTest, TheDaysSignAndAChristmasExchangeOutliveARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm) {
        GameRunningData& m = *gm.GetRunningData();
        game::UI_DailyReward* sign = OpenSignIn();
        ASSERT_NE(sign, nullptr);
        bool signedToday = false;
        for (const auto& cell : sign->mSignItemList)
            if (cell && cell->mIndex == sign->dayWeekIndex) {
                cell->OnSign();
                signedToday = true;
            }
        if (!signedToday) sign->OnFinalDay();
        Frames(10);

        m.AddBaseItemToStorage(m.CreateBaseItem(11, static_cast<int>(ItemType::eChristmasStocking), 10, 1, 0), false,
                               "");
        game::UI_Holiday_Christmas* xmas = nullptr;
        game::OpenWindow<game::UI_Holiday_Christmas>(game::UI_Holiday_Christmas::kName, "PopUp",
                                                     [&](game::UI_Holiday_Christmas& w) { xmas = &w; });
        Frames(2);
        ASSERT_NE(xmas, nullptr);
        xmas->RefreshExchangeMoreUI(0);
        xmas->SetMoreCount(2);
        EXPECT_TRUE(xmas->Exchange());
        Frames(60);
        gm.UpLoadUserData(true);
    };
    const Rewards first = Boot(true, kTuesdayMs, {}, inMenu);
    EXPECT_NE(first.signBits, 0);
    EXPECT_EQ(first.signedDays, 1);
    ASSERT_FALSE(first.exchanges.empty());
    EXPECT_EQ(first.exchanges[0], 2);
    EXPECT_EQ(first.stockings, 0);
    testsupport::PinnedFields fields;
    const std::uint64_t hash = first.Hash(fields);
    EXPECT_EQ(fields.Moved("RewardsRoad.First", hash, 5614807110367088990ull), "");

    const Rewards second = Boot(false, kTuesdayMs + 60'000, apptest::OnPlayPage, {});
    EXPECT_EQ(second.signBits, first.signBits);
    EXPECT_EQ(second.signedDays, first.signedDays);
    EXPECT_EQ(second.exchanges, first.exchanges);
    EXPECT_EQ(second.stockings, first.stockings);
    EXPECT_EQ(second.gold, first.gold);
}

// What the sign-in window could have granted or marked.
struct Standing {
    int gold = 0;
    int diamonds = 0;
    int tickets = 0;
    int signBits = 0;
    int signedDays = 0;
    bool operator==(const Standing&) const = default;
};

Standing StandingNow() {
    const GameRunningData& m = *Gm().GetRunningData();
    return {m.GoldCount(), m.DiamondCount(), Held(m, ItemType::eMovieTicket), Gm().mSignBitNum, Gm().mSignedDays};
}

bool SignInOpened(const std::vector<std::string>& windows) {
    return std::find(windows.begin(), windows.end(), game::UI_DailyReward::kName) != windows.end();
}

// A new player's first menu visit brings up the day's sign-in by itself; the road's close signs and grants nothing.
// Later starts that day do not bring it up again; the next day's first does.
TEST_F(RewardsRoadTest, TheDaysFirstMenuVisitBringsUpTheSignInOnceAndClosingItGrantsNothing) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::StartInProcess(true, road));
    apptest::StepRoad(road, apptest::OnPlayPage);
    ASSERT_TRUE(apptest::OnPlayPage(road));
    const Standing before = StandingNow();
    apptest::StepFrames(10);
    EXPECT_TRUE(game::UI_Manager::GetInstance()->IsWindowExist(game::UI_DailyReward::kName))
        << "the first visit brings up the day's sign-in; frame " << engine::Time::frameCount();
    // The road's own step closes it before its Play.
    while (engine::Time::frameCount() < 275) apptest::StepFrames(1);
    EXPECT_FALSE(game::UI_Manager::GetInstance()->IsWindowExist(game::UI_DailyReward::kName));
    EXPECT_EQ(StandingNow(), before) << "closed without signing: nothing granted, no day marked";
    EXPECT_TRUE(Gm().mAutoPopToSignTag_);
    engine::Runtime::Quit();

    game::RoadLog later;
    ASSERT_TRUE(apptest::RestartToMenu(later, nullptr, apptest::kRoadClockMs + 3600 * 1000));
    EXPECT_FALSE(SignInOpened(apptest::WatchWindows(300))) << "once a day";
    EXPECT_EQ(StandingNow(), before);
    engine::Runtime::Quit();

    game::RoadLog nextDay;
    ASSERT_TRUE(apptest::RestartToMenu(nextDay, nullptr, apptest::kRoadClockMs + kDayMs));
    EXPECT_TRUE(apptest::CloseDailySignIn()) << "the next day's first visit brings it up again";
    EXPECT_EQ(StandingNow().signBits, 0);
    engine::Runtime::Quit();
}

TEST_F(RewardsRoadTest, TheNextDaysCellSignsOnceAndARestartKeepsBothDays) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, nullptr, kThursdayMs));
    engine::InputScript::Internal_Reset();  // from here on the test plays
    game::UI_DailyReward* sign = OpenSignIn();
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->dayWeekIndex, kThursday);
    game::Day_ItemSAComponent* thursday = Cell(*sign, kThursday);
    ASSERT_NE(thursday, nullptr);
    ASSERT_TRUE(Signable(*thursday));
    thursday->Btn_Today->onClick().Invoke();
    Frames(30);
    EXPECT_TRUE(SignedOn(kThursday));
    EXPECT_EQ(Gm().mSignedDays, 1);
    CloseSignIn();
    engine::Runtime::Quit();

    // The next day: Thursday stays signed and only Friday's cell takes a sign.
    game::RoadLog nextDay;
    ASSERT_TRUE(apptest::RestartToMenu(nextDay, nullptr, kThursdayMs + kDayMs));
    EXPECT_TRUE(apptest::CloseDailySignIn()) << "the new day's first visit brings up the sign-in";
    EXPECT_FALSE(SignedOn(kFriday)) << "closing it signs nothing";
    sign = OpenSignIn();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->dayWeekIndex, kFriday);
    ASSERT_NE(Cell(*sign, kThursday), nullptr);
    EXPECT_FALSE(Signable(*Cell(*sign, kThursday)));
    EXPECT_TRUE(SignedOn(kThursday));
    game::Day_ItemSAComponent* friday = Cell(*sign, kFriday);
    ASSERT_NE(friday, nullptr);
    ASSERT_TRUE(Signable(*friday));
    GameRunningData& m = *Gm().GetRunningData();
    const int tickets = Held(m, ItemType::eMovieTicket);
    friday->Btn_Today->onClick().Invoke();
    friday->OnSign();  // a second tap before the button hides
    Frames(30);
    EXPECT_TRUE(SignedOn(kFriday));
    EXPECT_FALSE(Signable(*friday));
    EXPECT_EQ(Gm().mSignedDays, 2);
    EXPECT_EQ(Held(m, ItemType::eMovieTicket), tickets + 1) << "Friday's ticket, once";
    testsupport::PinnedFields fields;
    const std::uint64_t hash = WeekHash(m, fields);
    EXPECT_EQ(fields.Moved("RewardsRoad.NextDay", hash, 7764786749772188252ull), "");
    const int gold = m.GoldCount();
    CloseSignIn();
    engine::Runtime::Quit();

    game::RoadLog later;
    ASSERT_TRUE(apptest::RestartToMenu(later, nullptr, kThursdayMs + kDayMs + 60'000));
    EXPECT_TRUE(SignedOn(kThursday));
    EXPECT_TRUE(SignedOn(kFriday));
    EXPECT_EQ(Gm().mSignedDays, 2);
    EXPECT_EQ(Held(*Gm().GetRunningData(), ItemType::eMovieTicket), tickets + 1);
    EXPECT_EQ(Gm().GetRunningData()->GoldCount(), gold);
    testsupport::PinnedFields restarted;
    EXPECT_EQ(WeekHash(*Gm().GetRunningData(), restarted), hash);
    engine::Runtime::Quit();
}

}  // namespace
