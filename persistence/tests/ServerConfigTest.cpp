/*
 * Checks how a login reply turns into running and saved state: which parts are applied, in what
 * order, and where saved progress wins over the reply. The fixture opens a save over the packaged
 * tables and sets the clock to a fixed noon. A test then feeds the packaged reply, an edited copy,
 * a broken text or single records to ServerConfig and ServerActivities. Results are read from the
 * running data, the controller's saved fields, the sync version and the refresh names collected in
 * `groups`. The clock is shared state, so the test that needs a second day moves it between two
 * applications.
 */
#include "model/items/ItemData.h"
#include "persistence/RefreshBus.h"
#include "persistence/config/DailyResets.h"
#include "persistence/config/ServerActivities.h"
#include "persistence/config/ServerConfig.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "protocol/LoginReplyReader.h"
#include "protocol/MessageText.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {
namespace {

using Json = nlohmann::json;

// The cast to unsigned matches the window times, which these tests read from the reply and add to
// as unsigned milliseconds. Left-out parts are 0, so a call with just a date gives midnight UTC.
std::uint64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return static_cast<std::uint64_t>(engine::CivilTime::Make(y, mo, d, h, mi, s).ToEpochMs());
}

constexpr std::uint64_t kDayMs = 86'400'000;

// If the file cannot be opened the result is an empty string; Json::parse then throws in the
// calling test, which gtest reports as a failure.
std::string PackagedReply() {
    std::ifstream in(engine::Resources::Root() + "/loginData2.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The start-up application of the server configuration, over the packaged tables, the clock inside the packaged
// reply's windows and a recording refresh bus.
class ServerConfigTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        RefreshBus::SetObserver([this](const std::string& group, const std::string& parameter) {
            // A refresh without a parameter is stored by its bare group name, one with a parameter
            // as "group(parameter)". The exact list in the first test therefore also proves that
            // none of those refreshes carried a parameter.
            groups.push_back(parameter.empty() ? group : group + "(" + parameter + ")");
        });
        Open();
        // Comes after Open, so the noon set here is the time in force when a test applies its
        // reply, and the stamps expected below equal it exactly.
        SetNow(Utc(2026, 5, 4, 12));
    }
    void OnController() override { LoadPackagedTables(); }
    // The server clock as the splash sets it.
    void SetNow(std::uint64_t ms) {
        // Both calls get the same instant. A test that moves the day must go through here, so that
        // the engine clock and the time known to ServerConfig do not drift apart.
        engine::Clock::SetUtcMs(static_cast<std::int64_t>(ms));
        ServerConfig::CheckNetTime(ms);
    }
    GameRunningData& M() const { return *gm->mRunningData_; }
    std::shared_ptr<RespLogin> Reply(const std::string& text) { return LoginReplyReader::Read(text); }

    std::vector<std::string> groups;
};

TEST_F(ServerConfigTest, ThePackagedReplyRaisesEachRefreshGroupInOrder) {
    ServerConfig::LoadLocalRespLoginDataInStandAlone();
    const std::vector<std::string> expected = {
        "CheckGemWheel",
        "CheckCustomGift",
        "CheckLuckyChest",
        "RefreshBattlePass",
        "RefreshMailTips",
        "RefreshActivities",
        "BACK_END_REFRESH",
        "CheckDynamicOffers",
        "CheckEpicLotto",
        "CheckmTotalPayData",
        "CheckLuckyEpicBoxData",
        "CheckDailyGift_Refresh",
        "CheckSuperValueGift_Refresh",
        "CheckChristmasData",
        "CheckSpringFestivalData",
        "ResetWeekInfo",
    };
    // Compares the whole vector, so an extra, missing, repeated or reordered refresh fails. A new
    // step in the start-up application needs its entry at the matching place above.
    EXPECT_EQ(groups, expected);
    GameRunningData& m = M();
    EXPECT_NE(m.mGemWheel_, nullptr);
    EXPECT_NE(m.mEpicLotto, nullptr);
    ASSERT_NE(m.mEmails_, nullptr);
    EXPECT_EQ(m.mEmails_->size(), 2u);
    ASSERT_NE(m.mActivities_, nullptr);
    EXPECT_EQ(m.mActivities_->size(), 7u);
    EXPECT_NE(m.mNotice_, nullptr);
    EXPECT_EQ(gm->mLastLoginTimestamp, Utc(2026, 5, 4, 12));
    EXPECT_EQ(gm->mLastGoldBoxAdTimestamp_, static_cast<std::int64_t>(Utc(2026, 5, 4, 12)));
    // Dynamic offers by position; their time event at the smallest end, in ms.
    ASSERT_NE(m.mDynamicOfferList, nullptr);
    EXPECT_EQ(m.mDynamicOfferList->front().posindex(), 1u);
    // The countdown is the time left and not the end itself: the end in ms minus the noon set in
    // SetUp.
    EXPECT_EQ(gm->mRegisterTimeCountDownTimes.at("DynamicOfferData"),
              static_cast<std::int64_t>(2'082'758'400'000 - Utc(2026, 5, 4, 12)));
    // This end is kept in seconds. The offers' end used above is the same instant in milliseconds,
    // a thousand times larger.
    EXPECT_EQ(gm->mLuckyChestEndTime, 2'082'758'400);
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("InitTimedRefreshInfo("); }));
    EXPECT_GE(gm->mEditorDataVorn_->RowCount(47), 12);
}

// The packaged copy's progress is older than the save's: on the same window the saved progress stays.
TEST_F(ServerConfigTest, SavedEventProgressWinsOverThePackagedCopy) {
    // The saved starts equal those of the packaged windows, which is what makes the reply count as
    // the same event. With another start the progress would be reset, as the next test shows.
    gm->mEpicLottoStartTime_ = 1'767'225'600'000;
    gm->mGrandTotalTimes_ = 9;
    gm->mGrandTotalGettedIndexs_ = {1, 2};
    gm->mTotalPayStartTime_ = 1'767'225'600'000;
    gm->mTotalPayValue_ = 1250;
    // The lucky chest's id holds the start time of its activity, in milliseconds, and plays the
    // part that the start fields play for the other events.
    gm->mLuckChestID_ = 1'767'225'600'000;
    gm->mLuckyChestIndex = 3;
    const std::uint32_t sync = Uuid().SyncVersion();
    ServerConfig::LoadLocalRespLoginDataInStandAlone();
    EXPECT_EQ(gm->mGrandTotalTimes_, 9);
    EXPECT_EQ(gm->mGrandTotalGettedIndexs_, (std::vector<int>{1, 2}));
    EXPECT_EQ(gm->mTotalPayValue_, 1250);
    EXPECT_EQ(gm->mLuckyChestIndex, 3);
    // Only the gem wheel's new opening and the new save's first week moved the sync version.
    EXPECT_EQ(Uuid().SyncVersion(), sync + 2);
}

// The same reply a day later: every event window is new, the event items are zeroed, one sync bump each.
TEST_F(ServerConfigTest, ANewWindowResetsEachEvent) {
    // The first application stores the packaged windows, so the second one below differs from the
    // save by its shifted starts.
    ServerConfig::LoadLocalRespLoginDataInStandAlone();
    // Each event item gets a count of 5, so that the zero expected later can come from the reset
    // alone.
    for (const int row : {24, 50, 61}) M().AddItemToStorage(static_cast<ItemType>(row), 5, false);
    gm->mGrandTotalTimes_ = 4;
    gm->mTotalPayValue_ = 300;
    gm->mLuckyEpicBoxOpenCount_ = 2;
    Json text = Json::parse(PackagedReply());
    // A reference into `text`, so the edits below are part of what text.dump() returns.
    Json& s = text["syncdata"];
    for (const char* key : {"epicLottoData2", "totalPay", "luckyEpicBoxData", "christmasData", "springFestivalData"})
        s[key]["StartTime"] = s[key]["StartTime"].get<std::uint64_t>() + kDayMs;
    // The chest and the gem wheel name their start fields differently from the five records in the
    // loop, so they are shifted one by one. Together they make the seven windows that the sync
    // version counts.
    s["luckChestConfig"]["luckyChestActivityStartTime"] = 1'767'225'600'000 + kDayMs;
    s["gemWheelConfig"]["startTime"] = 1'767'225'600'000 + kDayMs;
    const std::uint32_t sync = Uuid().SyncVersion();
    ServerConfig::CheckServerConfig(Reply(text.dump()));
    for (const int row : {24, 50, 61}) EXPECT_EQ(M().mAllItemsDic_.at(row)->mCount_(), 0) << row;
    EXPECT_EQ(gm->mGrandTotalTimes_, 0);
    EXPECT_EQ(gm->mTotalPayValue_, 0);
    EXPECT_EQ(gm->mLuckyEpicBoxOpenCount_, 0);
    // The cleared index is -1 and not 0, unlike the counters above.
    EXPECT_EQ(gm->mLuckyChestIndex, -1);
    EXPECT_EQ(gm->mEpicLottoStartTime_, static_cast<std::int64_t>(1'767'225'600'000 + kDayMs));
    EXPECT_EQ(Uuid().SyncVersion(), sync + 7);  // five windows, the lucky chest, the gem wheel
    EXPECT_EQ(M().mGemWheelData_->remainbuynumber(), 5u);
}

// A missing or unreadable reply applies nothing, but the day still turns over and the ad markers get defaults.
TEST_F(ServerConfigTest, AnUnreadableReplyAppliesNothing) {
    // Three kinds of input: a reply with an empty bundle, valid JSON without a bundle, and text
    // that is not JSON.
    for (const char* text : {R"({"syncdata": {}})", R"({"success": true})", "{not json"}) {
        SCOPED_TRACE(text);
        // The fields are put back on every pass, because the passes share one save. Without this,
        // the mails made for the empty bundle would still be there for the next text, and the
        // stamps set by one pass would hide whether the next sets them.
        M().mGemWheel_ = nullptr;
        M().mEmails_ = nullptr;
        gm->mLastGoldBoxAdTimestamp_ = 0;
        gm->mLastResetWeekTimestamp = 0;
        groups.clear();
        ServerConfig::ApplyLoginText(text);
        const bool emptyBundle = std::string_view(text).find("syncdata") != std::string_view::npos;
        // An empty bundle is a reply whose every record is absent: each step runs and clears its field.
        EXPECT_EQ(M().mEmails_ != nullptr, emptyBundle);
        EXPECT_EQ(M().mGemWheel_, nullptr);
        EXPECT_EQ(gm->mLastGoldBoxAdTimestamp_, static_cast<std::int64_t>(Utc(2026, 5, 4, 12)));
        EXPECT_EQ(groups.back(), "ResetWeekInfo");
    }
}

TEST_F(ServerConfigTest, OnlyAnAllowedHttpsEndpointIsKept) {
    // The list belongs to ServerConfig and not to the fixture, so the test empties it again at its
    // end.
    ServerConfig::SetAllowedEndpointHosts({"api.example.com"});
    struct Case {
        const char* endpoint;
        const char* kept;
    };
    // Scheme and host must both match; a refused or empty endpoint leaves the old one. In the last
    // row the text before the "@" is user information, so the host is the name after it, which is
    // not on the list.
    const Case cases[] = {
        {"", "old"},
        {"https://api.example.com/v1", "https://api.example.com/v1"},
        {"http://api.example.com/v1", "old"},
        {"https://evil.example.net/", "old"},
        {"https://api.example.com@evil.example.net/", "old"},
    };
    for (const Case& c : cases) {
        // Every case starts from "old", otherwise an endpoint accepted by one row would be taken
        // for the kept value of the next.
        Uuid().SetEndPoint("old");
        Json text = Json::parse(PackagedReply());
        text["endpoint"] = c.endpoint;
        ServerConfig::ApplyLoginText(text.dump());
        EXPECT_EQ(Uuid().EndPoint(), c.kept) << c.endpoint;
    }
    ServerConfig::SetAllowedEndpointHosts({});
    // With an empty list no host matches, so even the endpoint accepted above is refused. Empty
    // does not mean unrestricted.
    EXPECT_FALSE(ServerConfig::IsAllowedEndpoint("https://api.example.com/v1"));
}

TEST_F(ServerConfigTest, MailsAndNotices) {
    Email a, b;
    a.set_id("m1");
    b.set_id("m2");
    M().mDeletedServerMailIds_ = {"m2"};
    std::vector<Email> mails = {a, b, a};
    ServerConfig::CheckEmails(&mails, false);
    ASSERT_EQ(M().mEmails_->size(), 1u);  // a deleted id and a repeat are dropped
    Email c;
    c.set_id("m3");
    mails = {a, c};
    ServerConfig::CheckEmails(&mails, true);
    // m1 came in both calls and is still held once.
    ASSERT_EQ(M().mEmails_->size(), 2u);
    EXPECT_EQ(M().mEmails_->back().id(), "m3");

    struct Case {
        std::uint32_t type;
        const char* text;
        bool offered;
        const char* seenAfter;
    };
    // The rows run in order and share mNoticeMsg_, so each one starts from the text the row before
    // left. Type 3 is offered without being remembered: after {3, "update"} the seen text is still
    // "bye", which is why {0, "update"} counts as new in the last row. Type 1 is offered even when
    // its text was already seen.
    const Case cases[] = {
        {0, "hello", true, "hello"},
        {0, "hello", false, "hello"},
        {1, "hello", true, "hello"},
        // A log-out notice once seen is not offered again (it would log the player out at every start).
        {2, "hello", false, "hello"},
        {2, "bye", true, "bye"},
        {2, "bye", false, "bye"},
        {3, "update", true, "bye"},
        {0, "update", true, "update"},
    };
    gm->mNoticeMsg_.clear();
    M().mNotice_ = nullptr;
    for (const Case& k : cases) {
        auto notice = std::make_shared<Notice>();
        notice->set_type(k.type);
        notice->set_msg(k.text);
        // Cleared before each call, so that a match below means this very call offered the notice.
        M().mNotice_ = nullptr;
        groups.clear();
        ServerConfig::CheckNotice(notice);
        EXPECT_EQ(M().mNotice_ == notice, k.offered) << k.type << " " << k.text;
        EXPECT_EQ(gm->mNoticeMsg_, k.seenAfter) << k.type << " " << k.text;
    }
}

TEST_F(ServerConfigTest, ActivitiesKeepOnePerModeAndCarryEntriesWithinADay) {
    // Activity modes are rows of this table, so a mode equal to the row count is one past the last
    // valid row and its activity is dropped.
    const int rows = gm->mEditorDataVorn_->RowCount(47);
    const auto make = [](const char* id, std::uint32_t mode, std::uint64_t start, std::uint64_t end,
                         std::uint32_t resetMode = 1) {
        Activity a;
        a.set_id(id);
        a.set_activityid(mode);
        a.set_starttime(start);
        a.set_endtime(end);
        a.set_distributetype(1);
        a.set_maxnumber(3);
        a.set_maxbuynumber(2);
        a.set_resetmode(resetMode);
        return a;
    };
    const std::uint64_t now = Utc(2026, 5, 4, 12), later = now + 10 * kDayMs;
    // Five entries become two. "b" and "a" share mode 6 and the earlier start stays, 1000 against
    // 2000. "gone" ends exactly now, which already counts as over, and "unknown" has no table row.
    // "keep" has reset mode 0, so its entries are not refilled on a new day.
    auto list = std::make_shared<std::vector<Activity>>(std::vector<Activity>{
        make("b", 6, 2000, later), make("a", 6, 1000, later), make("gone", 1, 0, now),
        make("unknown", static_cast<std::uint32_t>(rows), 0, later), make("keep", 3, 500, later, 0)});
    ServerActivities::CheckActivities(list);
    ASSERT_EQ(M().mActivities_->size(), 2u);
    EXPECT_EQ(M().mActivities_->at(0).id(), "keep");
    EXPECT_EQ(M().mActivities_->at(1).id(), "a");
    EXPECT_EQ(groups.back(), "RefreshActivities");
    // Spending refuses when short and never goes below 0.
    EXPECT_TRUE(ServerActivities::ConsumeActivityEnterTime("a", 2));
    EXPECT_FALSE(ServerActivities::ConsumeActivityEnterTime("a", 2));
    EXPECT_EQ(ServerActivities::GetActivityRemainingEnterTime("a"), 1u);
    EXPECT_TRUE(ServerActivities::ConsumeActivityEnterTime("keep", 3));
    // The same day: stored counts; a new day: refilled only for the daily-refill mode.
    ServerActivities::CheckActivities(std::make_shared<std::vector<Activity>>(
        std::vector<Activity>{make("a", 6, 1000, later), make("keep", 3, 500, later, 0), make("new", 0, 1, later)}));
    EXPECT_EQ(ServerActivities::GetActivityRemainingEnterTime("a"), 1u);
    EXPECT_EQ(ServerActivities::GetActivityRemainingEnterTime("new"), 3u);
    // One day on, "a" is back at 3 and "keep" stays at the 0 it was spent down to. "new" is not in
    // this list any more, and an unknown id reports 0 entries.
    SetNow(now + kDayMs);
    ServerActivities::CheckActivities(std::make_shared<std::vector<Activity>>(
        std::vector<Activity>{make("a", 6, 1000, later), make("keep", 3, 500, later, 0)}));
    EXPECT_EQ(ServerActivities::GetActivityRemainingEnterTime("a"), 3u);
    EXPECT_EQ(ServerActivities::GetActivityRemainingEnterTime("keep"), 0u);
    EXPECT_EQ(ServerActivities::GetActivityRemainingEnterTime("new"), 0u);
    // The world-boss mark is off during the event's last day.
    EXPECT_FALSE(ServerActivities::CheckIsShowActivityMark(make("wb", 5, 0, now + kDayMs + kDayMs / 2)));
    EXPECT_TRUE(ServerActivities::CheckIsShowActivityMark(make("wb", 5, 0, now + 3 * kDayMs)));
}

}  // namespace
}  // namespace game
