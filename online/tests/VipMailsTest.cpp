/*
 * Checks the mails that VipMails generates and the counting of epic box openings, at hours chosen
 * by hand. Each test sets mSyncTime_ and the purchase, medal or event fields, calls the code under
 * test, then reads the result from the model's local mail list, the running data or the recorded
 * events. The steps inside a test build on each other, since mails and counts carry over, so
 * moving a block changes what later ones must expect.
 */
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/ShopEpicAwardData.h"
#include "online/VipMails.h"
#include "online/tests/PackagedOnlineTest.h"
#include "platform/engine/Clock.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// The device in Tokyo; the server clock set by hand.
class VipMailsTest : public testsupport::PackagedOnlineTest {
protected:
    void SetUp() override {
        PackagedOnlineTest::SetUp();
        engine::Clock::SetDeviceZone(*engine::TimeZone::FindSystemTimeZoneById("Asia/Tokyo"));
    }
    static std::uint64_t Local(int month, int day, int hour) {
        return ServerClock::DateTimeToTimestamp3(engine::CivilTime::Make(2024, month, day, hour));
    }
    // Keeps the order of the mail list, so comparing the result checks the order of the mails as
    // well as their ids.
    std::vector<std::string> Ids(std::string_view prefix) const {
        std::vector<std::string> ids;
        for (const Email& e : model->mLocalEmails_)
            if (e.id().starts_with(prefix)) ids.push_back(e.id());
        return ids;
    }
    // The result points into the model's list, and a later generator call can drop mails from it,
    // so look the mail up again after each call instead of keeping the pointer.
    const Email* Mail(const std::string& id) const {
        const auto it = std::find_if(model->mLocalEmails_.begin(), model->mLocalEmails_.end(),
                                     [&](const Email& e) { return e.id() == id; });
        return it == model->mLocalEmails_.end() ? nullptr : &*it;
    }
};

TEST_F(VipMailsTest, MonthCardMailsFollowTheLocalDays) {
    gm->mDistinguishedMonthCardPurchasingDate_ = static_cast<std::int64_t>(Local(7, 1, 23));
    gm->mSyncTime_ = Local(7, 1, 23);
    VipMails::GeneratorDistinguishedMonthCardMailReward(*gm);
    EXPECT_EQ(Ids("LocalDMC"), (std::vector<std::string>{"LocalDMC:0"}));
    const Email* first = Mail("LocalDMC:0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->endtime(), Local(7, 3, 0));  // the end of tomorrow
    EXPECT_EQ(first->title(), "尊贵月卡奖励");
    EXPECT_EQ(first->desc(), "您的尊贵月卡奖励（请在邮件过期前领取）");
    EXPECT_EQ(first->rewards().diamond(), 150u);
    ASSERT_EQ(first->rewards().goods_size(), 1);
    EXPECT_EQ(first->rewards().goods(0).itemid(), 110018u);

    // The purchase was at 23:00 on July 1 and this is 01:00 on July 2: two hours later, yet the
    // index goes from 0 to 1 because calendar days are counted.
    gm->mSyncTime_ = Local(7, 2, 1);  // the next local day, though not 24 hours later
    VipMails::GeneratorDistinguishedMonthCardMailReward(*gm);
    EXPECT_EQ(Ids("LocalDMC"), (std::vector<std::string>{"LocalDMC:0", "LocalDMC:1"}));
    EXPECT_EQ(Mail("LocalDMC:0")->endtime(), Local(7, 3, 0));

    // July 6 is day 5 after the purchase, and bit 5 is set, so that day gets no mail.
    gm->DistinguishedMonthCardRewardIndexes = 1 << 5;
    gm->mSyncTime_ = Local(7, 6, 12);
    VipMails::GeneratorDistinguishedMonthCardMailReward(*gm);
    EXPECT_EQ(Ids("LocalDMC"), (std::vector<std::string>{"LocalDMC:0", "LocalDMC:1"}));  // older ones stay

    gm->mSyncTime_ = Local(7, 31, 12);  // day 30
    VipMails::GeneratorDistinguishedMonthCardMailReward(*gm);
    EXPECT_EQ(Ids("LocalDMC"), (std::vector<std::string>{"LocalDMC:30"}));
    EXPECT_FALSE(gm->IsBoughtDistinguishedMonthCard());
    EXPECT_EQ(VipMails::RemaindTime(*gm, true), (std::pair<int, bool>{0, false}));

    // The clock goes back here without running a generator, so the mail list keeps its day 30
    // state. From 20:00 to midnight leaves 4, and the true in the pair marks the number as hours.
    gm->mSyncTime_ = Local(7, 30, 20);  // the day before the end: hours
    EXPECT_EQ(VipMails::RemaindTime(*gm, true), (std::pair<int, bool>{4, true}));
    EXPECT_TRUE(gm->IsBoughtDistinguishedMonthCard());
    gm->mSyncTime_ = Local(8, 1, 12);  // day 31
    VipMails::GeneratorDistinguishedMonthCardMailReward(*gm);
    EXPECT_EQ(Ids("LocalDMC"), (std::vector<std::string>{"LocalDMC:30"}));
    EXPECT_EQ(VipMails::RemaindTime(*gm, true), (std::pair<int, bool>{-1, false}));

    gm->mSyncTime_ = 0;  // no server time: nothing
    model->mLocalEmails_.clear();
    gm->mMonthCardPurcchasingDate_ = static_cast<std::int64_t>(Local(7, 1, 10));
    VipMails::GeneratorMonthCardMailReward(*gm);
    EXPECT_TRUE(model->mLocalEmails_.empty());
}

TEST_F(VipMailsTest, GoldVipTicketsComeBackUntilClaimed) {
    model->mMedalGotTag_ = 1;  // silver: none
    gm->mSyncTime_ = Local(7, 1, 9);
    VipMails::SendVipMovieTicketsRewardMail(*gm);
    EXPECT_TRUE(Ids("LocalReward3").empty());

    // The new tag alone has to be enough for tickets, while mMedalGotTag_ still holds 1.
    model->mMedalGotTagNew_ = 2;  // old silver, new gold
    for (int day = 1; day <= 3; ++day) {
        gm->mSyncTime_ = Local(7, day, 9);
        VipMails::SendVipMovieTicketsRewardMail(*gm);
        VipMails::SendVipMovieTicketsRewardMail(*gm);  // twice a day: the day is remembered
    }
    const auto ids = Ids("LocalReward3-");
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], "LocalReward3-" + std::to_string(Local(7, 1, 0)) + ":110045:3");
    std::vector<std::string> titles;
    for (const Email& e : model->mLocalEmails_) {
        // The mail of July 1 ends at the same midnight as that of July 3: unclaimed tickets last
        // until the end of the current day, not of their own.
        EXPECT_EQ(e.endtime(), Local(7, 4, 0));
        // The date is the last 10 bytes of the title and plain ASCII, so the cut cannot split a
        // multibyte character before it.
        titles.push_back(e.title().substr(e.title().size() - 10));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"07/01/2024", "07/02/2024", "07/03/2024"}));

    gm->mIsNeedVipCompensation = true;
    VipMails::GeneratorVip20MovieTicket(*gm);
    EXPECT_EQ(Ids("LocalReward2"), (std::vector<std::string>{"LocalReward2:110045:20"}));
    EXPECT_EQ(Mail("LocalReward2:110045:20")->rewards().goods(0).count(), 20u);
}

TEST_F(VipMailsTest, EpicBoxOpeningsCountOnlyWhileTheEventRuns) {
    gm->mSyncTime_ = Local(7, 2, 12);
    const auto marks = [&] {
        std::vector<std::string> names;
        for (const auto& [name, value] : Events())
            if (name.starts_with("epicchest_")) names.push_back(name);
        sdk->ClearCalls();
        return names;
    };
    gm->CheckToAddOpenCount(5);
    EXPECT_EQ(gm->mLuckyEpicBoxOpenCount_, 0) << "no event";
    model->mLuckyEpicBoxData = std::make_shared<LuckyEpicBox>();
    model->mLuckyEpicBoxData->set_starttime(Local(7, 1, 0));
    // The end equals the current time exactly, which pins the end of the event as exclusive.
    model->mLuckyEpicBoxData->set_endtime(Local(7, 2, 12));
    gm->CheckToAddOpenCount(5);
    EXPECT_EQ(gm->mLuckyEpicBoxOpenCount_, 0) << "the end is outside the event";
    model->mLuckyEpicBoxData->set_endtime(Local(7, 8, 0));

    // A mark is sent when an addition crosses its count: 5 + 25 lands on 30 and counts as reached,
    // 45 + 30 = 75 passes 50. From 30 to 49 sends nothing, since 30 was reached before, and from
    // 180 to 230 there is no further mark.
    const struct {
        int from, add;
        std::vector<std::string> marks;
    } cases[] = {{5, 25, {"epicchest_30"}},
                 {45, 30, {"epicchest_50"}},
                 {30, 19, {}},
                 {170, 15, {"epicchest_180"}},
                 {180, 50, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        gm->mLuckyEpicBoxOpenCount_ = c.from;
        sdk->ClearCalls();
        gm->CheckToAddOpenCount(c.add);
        EXPECT_EQ(gm->mLuckyEpicBoxOpenCount_, c.from + c.add);
        EXPECT_EQ(Events().front(),
                  (std::pair<std::string, std::string>{"open_epicchest_times", "value," + std::to_string(c.add)}));
        EXPECT_EQ(marks(), c.marks);
    }

    // A reward row not taken yet whose count the openings of this cycle reach.
    gm->mLuckyEpicBoxOpenCount_ = 25;
    EXPECT_FALSE(gm->CanEpicBoxRewardGet()) << "no award rows";
    for (const auto& [index, count] : {std::pair{0, 10}, {1, 20}, {2, 30}})
        model->mShopEpicAwardDataList.push_back(ShopEpicAwardData{index, count, {}});
    EXPECT_TRUE(gm->CanEpicBoxRewardGet());
    // At 25 openings the rows for 10 and 20 are reached and both are now taken, while the row for
    // 30 is still out of reach.
    gm->mLuckyEpicBoxRewardGettedIndexs_ = {0, 1};
    EXPECT_FALSE(gm->CanEpicBoxRewardGet());
    // One finished cycle takes off 30, the highest row: 55 - 30 = 25 reaches the row for 20, which
    // is not taken yet.
    gm->mLuckyEpicBoxOpenCount_ = 55;  // the second cycle: 25 of it
    gm->mLuckyEpicBoxGetAllTimes_ = 1;
    gm->mLuckyEpicBoxRewardGettedIndexs_ = {0};
    EXPECT_TRUE(gm->CanEpicBoxRewardGet());
    // 39 - 30 = 9 falls just short of the first row's 10.
    gm->mLuckyEpicBoxOpenCount_ = 39;
    EXPECT_FALSE(gm->CanEpicBoxRewardGet());
}

}  // namespace
}  // namespace game
