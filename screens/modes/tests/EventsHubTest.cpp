/*
 * Opens the events hub window on a pinned server clock and checks which entries it lists, in what
 * order, and what a press on an entry leads to. SetUp empties the model's event records, a test
 * puts in records timed relative to kNowMs, and Open then builds the hub from them, so the records
 * have to be set first. Time moves only when a test sets ServerClock, and the hub follows at its
 * next refresh. Presses are judged by the windows present, the tracked names and the page messages
 * collected in bus.
 */
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/UI_WonderfulActivity.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

constexpr std::uint64_t kHourMs = 3'600'000;
constexpr std::uint64_t kDayMs = 24 * kHourMs;
constexpr std::uint64_t kNowMs = 1'766'966'400'000;

// Both offsets are signed milliseconds from kNowMs. A caller's -kDayMs is an unsigned negation
// that wraps around; as an int64 parameter it becomes -86,400,000 again, which puts the start one
// day before now.
template <class Record>
std::shared_ptr<Record> Event(std::int64_t startFromNow, std::int64_t endFromNow) {
    auto r = std::make_shared<Record>();
    r->set_starttime(static_cast<std::uint64_t>(static_cast<std::int64_t>(kNowMs) + startFromNow));
    r->set_endtime(static_cast<std::uint64_t>(static_cast<std::int64_t>(kNowMs) + endFromNow));
    return r;
}

// No event but what each test sets; both timed-login gifts configured.
class EventsHubTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ServerClock::SetNetTime(kNowMs);
        auto& m = Model();
        m.mEpicLotto = nullptr;
        m.mGemWheel_ = nullptr;
        m.mTotalPayData = nullptr;
        m.mLuckChestConfig_ = nullptr;
        m.mCustomGift_ = nullptr;
        m.mLuckyEpicBoxData = nullptr;
        auto kacs = std::make_shared<PaymentKAC>();
        kacs->mutable_timinglogin1()->set_gold(100);
        kacs->mutable_timinglogin2()->set_gold(50);
        m.mPaymentKAC_ = kacs;
        probe = engine::GameObject::Create("Probe");
        // Records the page switch in bus, so a test can compare both the payload and the number of
        // messages.
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            probe.get(), [this](const std::string& p) { bus.push_back("Topbar_SkipToPage " + p); },
            RefreshGroups::kTopbar_SkipToPage);
        // Cleared last, so that calls made while setting up are not counted by Tracked.
        sdk->ClearCalls();
    }
    // Returns null when the window did not come up, so callers assert on it first. The callback
    // writes to a local by reference and must therefore have run before this method returns.
    UI_WonderfulActivity* Open() {
        UI_WonderfulActivity* window = nullptr;
        OpenWindow<UI_WonderfulActivity>(UI_WonderfulActivity::kName, "PopUp",
                                         [&](UI_WonderfulActivity& w) { window = &w; });
        RunFrames(1);
        return window;
    }
    // Gives the sorted entries by their short names. The prefix is cut by length and not compared,
    // so an entry object has to keep its WonderfulActivity_Item_ name.
    static std::vector<std::string> Order(const UI_WonderfulActivity& w) {
        std::vector<std::string> out;
        for (const auto& e : w.mSortedList)
            out.push_back(e->name().substr(std::string("WonderfulActivity_Item_").size()));
        return out;
    }
    // Looks at the object's own active flag, not at its parents. A missing entry or child counts
    // as not shown, so a false result alone does not prove that the object exists.
    static bool Shown(engine::GameObject* entry, const char* child = nullptr) {
        if (!entry) return false;
        if (!child) return entry->activeSelf();
        engine::Transform* t = entry->transform()->Find(child);
        return t && t->gameObject()->activeSelf();
    }
    static void Press(engine::GameObject* entry) { entry->GetComponent<engine::Button>()->onClick().Invoke(); }
    // Counts the tracked calls whose first argument is the given name; that argument has to be a
    // string, or std::get throws.
    int Tracked(const std::string& name) const {
        int n = 0;
        for (const auto& c : sdk->CallsTo("trackEvent"))
            if (std::get<std::string>(c.args.at(0)) == name) ++n;
        return n;
    }
    engine::Ref<engine::GameObject> probe;
    std::vector<std::string> bus;
};

// The wheel ends in 1 day and the epic lotto in 30, so the wheel leads the running ones. Of the
// coming ones the custom gift starts in 5 hours and the total pay in 2, and the later start goes
// first.
TEST_F(EventsHubTest, TimedLoginFirstThenRunningBySoonestEndThenComingByLatestStart) {
    auto& m = Model();
    m.mEpicLotto = Event<EpicLotto>(-kDayMs, 30 * kDayMs);
    m.mGemWheel_ = Event<GemWheel>(-kDayMs, kDayMs);
    m.mTotalPayData = Event<TotalPay>(2 * kHourMs, 3 * kDayMs);
    m.mCustomGift_ = Event<CustomGift>(5 * kHourMs, 3 * kDayMs);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Order(*w), (std::vector<std::string>{"TimingLogin", "GemWheel", "LootEpic", "CustomGift", "TotalPay"}));
    // Sibling indices run from 1 to 5 here, as the entries leave child 0 of their parent to
    // something else.
    for (std::size_t i = 0; i < w->mSortedList.size(); ++i)
        EXPECT_EQ(w->mSortedList[i]->transform()->GetSiblingIndex(), static_cast<int>(i) + 1);
    auto* coming = w->EntryObject("TotalPay");
    EXPECT_TRUE(Shown(coming, "Bg_Coming_TotalPay"));
    EXPECT_FALSE(Shown(w->EntryObject("GemWheel"), "Bg_Coming_GemWheel"));
    EXPECT_FALSE(Shown(w->EntryObject("BigBox")));
    EXPECT_FALSE(Shown(w->EntryObject("TaskNovice")));
}

// The display and the press treat the end differently: at exactly the end time the entry is still
// shown but opens nothing, and one millisecond later it is hidden. The press is tracked even when
// no window follows.
TEST_F(EventsHubTest, AnEndedEventIsHiddenAtTheNextRefreshAndItsLastMillisecondOpensNothing) {
    Model().mGemWheel_ = Event<GemWheel>(-kDayMs, kHourMs);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    auto* wheel = w->EntryObject("GemWheel");
    ServerClock::SetNetTime(kNowMs + kHourMs);  // the very millisecond of the end
    w->Refresh();
    EXPECT_TRUE(Shown(wheel));
    Press(wheel);
    EXPECT_FALSE(Window("UI_GemWheel"));
    EXPECT_EQ(Tracked("Gemturntable_click"), 1);
    ServerClock::SetNetTime(kNowMs + kHourMs + 1);
    RunFrames(UI_WonderfulActivity::kRefreshFrames);
    EXPECT_FALSE(Shown(wheel));
    EXPECT_EQ(Order(*w), (std::vector<std::string>{"TimingLogin", "GemWheel"})) << "ended, still sorted";
}

TEST_F(EventsHubTest, ClicksOutsideTheEventOpenNothingAndTheComingCustomGiftLosesItsMark) {
    auto& m = Model();
    m.mCustomGift_ = Event<CustomGift>(kHourMs, kDayMs);
    m.mEpicLotto = Event<EpicLotto>(kHourMs, kDayMs);
    m.mLuckChestConfig_ = std::make_shared<LuckChestConfig>();
    // The lucky chest keeps its times in seconds, unlike the millisecond records above, hence the
    // division by 1000.
    gm->mLuckyChestStartTime = static_cast<std::int64_t>(kNowMs / 1000) + 1;  // starts in a second
    gm->mLuckyChestEndTime = gm->mLuckyChestStartTime + 3600;
    gm->mCustomGiftBtnMarkTag_ = true;
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    const int windows = UI_Manager::GetInstance()->GetUIWindowCountExcept({});
    Press(w->EntryObject("CustomGift"));
    Press(w->EntryObject("LootEpic"));
    Press(w->EntryObject("LuckyChest"));
    EXPECT_EQ(UI_Manager::GetInstance()->GetUIWindowCountExcept({}), windows);
    EXPECT_FALSE(gm->mCustomGiftBtnMarkTag_);
    EXPECT_TRUE(Shown(w->EntryObject("LootEpic"), "Bg_Coming_LootEpic"));
    EXPECT_EQ(Tracked("Epictreasure_click"), 1);
    EXPECT_EQ(Tracked("TechnologyBox_click"), 1);
    // Now equals the gift's start, so the gift counts as started from its first millisecond.
    ServerClock::SetNetTime(kNowMs + kHourMs);
    w->Refresh();
    EXPECT_FALSE(Shown(w->EntryObject("CustomGift"), "Mark_Hint_CustomGift")) << "the started gift shows no mark";
}

TEST_F(EventsHubTest, TheBigBoxTurnsTheMenuToTheShopAndTheTimedLoginOpensItsWindow) {
    Model().mLuckyEpicBoxData = Event<LuckyEpicBox>(-kHourMs, kDayMs);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    Press(w->EntryObject("TimingLogin"));
    RunFrames(1);
    EXPECT_TRUE(Window("UI_TimingLogin"));
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_TimingLogin", true);
    // The big box opens no window of its own: it closes the hub and sends page 0 to the menu,
    // which is why the hub is expected to be gone.
    Press(w->EntryObject("BigBox"));
    RunFrames(3);
    EXPECT_FALSE(Window(UI_WonderfulActivity::kName));
    EXPECT_EQ(bus, std::vector<std::string>{"Topbar_SkipToPage 0"});
}

}  // namespace
}  // namespace game
