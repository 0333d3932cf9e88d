/*
 * Follows mails and notices from their arrival through ServerConfig to what deleting or showing
 * them changes in the player's data. Deleting a local mail can settle the reward its id names,
 * which raises the sync version, while a server mail is only remembered as deleted, so that it
 * stays away when the server sends it again. Notices wait behind a dirty flag until RefreshNotice,
 * which either shows them or, for types 1 and 2, writes the files and reloads. The tests read the
 * results from the game manager, the save texts, and the recorded calls and refresh groups.
 */
#include "model/ServerClock.h"
#include "persistence/RefreshBus.h"
#include "persistence/config/Mailbox.h"
#include "persistence/config/ServerConfig.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Runtime.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

Email Mail(const std::string& id) {
    Email e;
    e.set_id(id);
    e.set_title("t " + id);
    return e;
}

std::shared_ptr<Notice> MakeNotice(const std::string& msg, std::uint32_t type) {
    auto n = std::make_shared<Notice>();
    n->set_msg(msg);
    n->set_type(type);
    return n;
}

using MailboxTest = OpenedSaveTest;

TEST_F(MailboxTest, DeletingAMailRecordsWhatItsIdSays) {
    struct Case {
        const char* id;
        bool local;
        bool check;
        int monthCard, distinguished;
        bool vip;
        std::vector<std::int64_t> orders;
        std::set<std::uint64_t> tickets;
        unsigned syncs;
    };
    // These orders give feedback counts of 10 and 20, the numbers by which the LocalReward1 ids
    // below pick the order to remove.
    const std::vector<std::int64_t> orders = {499, 999};
    const std::set<std::uint64_t> tickets = {20240101};
    // The number after LocalMC or LocalDMC is a bit position: 3 sets 1 << 3 = 8, and 35 wraps at
    // 32 bits to 3 and also gives 8. LocalReward2 clears the VIP compensation, LocalReward1
    // removes the order with that feedback count, and LocalReward3 removes the ticket named after
    // the dash. An id with a bad number, a missing or surplus part, or an unknown ticket changes
    // nothing and syncs nothing. The last two rows show that an unchecked or a server mail has no
    // effect on rewards either.
    const Case cases[] = {
        {"LocalMC:3", true, true, 8, 0, true, orders, tickets, 1},
        {"LocalMC:x", true, true, 0, 0, true, orders, tickets, 0},
        {"LocalMC:3:1", true, true, 0, 0, true, orders, tickets, 0},
        {"LocalDMC:35", true, true, 0, 8, true, orders, tickets, 1},
        {"LocalReward2:7", true, true, 0, 0, false, orders, tickets, 1},
        {"LocalReward1:a:10", true, true, 0, 0, true, {999}, tickets, 1},
        {"LocalReward1:a:20", true, true, 0, 0, true, {499}, tickets, 1},
        {"LocalReward1:a", true, true, 0, 0, true, orders, tickets, 0},
        {"LocalReward3-20240101:7", true, true, 0, 0, true, orders, {}, 1},
        {"LocalReward3-20240102:7", true, true, 0, 0, true, orders, tickets, 0},
        {"LocalMC:3", true, false, 0, 0, true, orders, tickets, 0},
        {"LocalMC:3", false, true, 0, 0, true, orders, tickets, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.local ? " local" : " server") + (c.check ? " checked" : ""));
        gm->MonthCardRewardIndexes = gm->DistinguishedMonthCardRewardIndexes = 0;
        gm->mIsNeedVipCompensation = true;
        gm->mPayOrders = orders;
        gm->mVipMovieTickets = tickets;
        M().mLocalEmails_.clear();
        M().mEmails_ = std::make_shared<std::vector<Email>>();
        const Email mail = Mail(c.id);
        (c.local ? M().mLocalEmails_ : *M().mEmails_).push_back(mail);
        // Viewing the same mail twice must leave one entry.
        Mailbox::AddEmailToViewed(mail);
        Mailbox::AddEmailToViewed(mail);
        EXPECT_EQ(Mailbox::ViewedEmails().size(), 1u);
        EXPECT_EQ(Mailbox::Emails().size(), 1u);
        const std::uint32_t sync = Uuid().SyncVersion();

        Mailbox::DeleteEmail(Mailbox::Emails()[0], c.check);
        EXPECT_EQ(gm->MonthCardRewardIndexes, c.monthCard);
        EXPECT_EQ(gm->DistinguishedMonthCardRewardIndexes, c.distinguished);
        EXPECT_EQ(gm->mIsNeedVipCompensation, c.vip);
        EXPECT_EQ(gm->mPayOrders, c.orders);
        EXPECT_EQ(gm->mVipMovieTickets, c.tickets);
        // The version rises only when the deletion changed player data, though the mail itself is
        // gone in every case.
        EXPECT_EQ(Uuid().SyncVersion(), sync + c.syncs);
        EXPECT_TRUE(Mailbox::Emails().empty());
        EXPECT_TRUE(Mailbox::ViewedEmails().empty());
        // Only server mails need their id remembered, since the server can deliver them again.
        EXPECT_EQ(M().mDeletedServerMailIds_.contains(c.id), !c.local);
    }
}

TEST_F(MailboxTest, FeedbackCountIsWholeCents) {
    // The four values fit two per whole 99 cents: 499 / 99 drops to 5 and gives 10, 999 / 99 drops
    // to 10 and gives 20, and 98 holds no whole step. 495 is the exact edge, 5 * 99, where a
    // fraction lost in dollars would give 8.
    EXPECT_EQ(Mailbox::FeedbackCount(499), 10);
    EXPECT_EQ(Mailbox::FeedbackCount(999), 20);
    EXPECT_EQ(Mailbox::FeedbackCount(495), 10);
    EXPECT_EQ(Mailbox::FeedbackCount(98), 0);
    gm->mPayOrders = {495};
    M().mLocalEmails_ = {Mail("LocalReward1:x:10")};
    Mailbox::DeleteEmail(M().mLocalEmails_[0], true);
    EXPECT_TRUE(gm->mPayOrders.empty());
}

TEST_F(MailboxTest, ADeletedServerMailStaysGoneAfterARestart) {
    const std::vector<Email> server = {Mail("LocalMC:3"), Mail("news")};
    ServerConfig::CheckEmails(&server, false);
    Mailbox::DeleteEmail((*Mailbox::NetEmails())[0], true);
    // The id looks like a local month card mail, but it came from the server, so no reward bit is
    // set.
    EXPECT_EQ(gm->MonthCardRewardIndexes, 0);
    Pause();
    Restart();
    ServerConfig::CheckEmails(&server, false);
    ASSERT_EQ(Mailbox::NetEmails()->size(), 1u);
    EXPECT_EQ((*Mailbox::NetEmails())[0].id(), "news");
}

TEST_F(MailboxTest, DeletingSeveralSyncsAndSavesOnce) {
    gm->mPayOrders = {499};
    M().mLocalEmails_ = {Mail("LocalMC:1"), Mail("LocalDMC:2"), Mail("LocalReward1:a:10"), Mail("other")};
    // A copy, because the deletion empties the list the mails come from.
    const std::vector<Email> chosen = M().mLocalEmails_;
    const std::uint32_t sync = Uuid().SyncVersion();
    Mailbox::DeleteEmails(chosen, true);
    // Three of the four mails change player data, with bits 1 << 1 = 2 and 1 << 2 = 4 and the
    // order 499, yet the version goes up by one for the whole batch.
    EXPECT_EQ(Uuid().SyncVersion(), sync + 1);
    EXPECT_EQ(gm->MonthCardRewardIndexes, 2);
    EXPECT_EQ(gm->DistinguishedMonthCardRewardIndexes, 4);
    EXPECT_TRUE(gm->mPayOrders.empty());
    EXPECT_TRUE(M().mLocalEmails_.empty());
    // Saved for real: the texts hold the change before any full save.
    EXPECT_NE(Save()._mMonthCardData_.find("\"MonthCardRewardIndexes\":2"), std::string::npos);
    // PayOrders is stored as a JSON text inside the JSON, so an empty list appears as the quoted
    // "[]".
    EXPECT_NE(Save()._mOtherInfos_.find("\"PayOrders\":\"[]\""), std::string::npos) << Save()._mOtherInfos_;
}

TEST_F(MailboxTest, TheInboxListsLocalMailsFirstInOneListAndTheBadgeRefreshesNextFrame) {
    M().mLocalEmails_ = {Mail("l")};
    const std::vector<Email> server = {Mail("s")};
    ServerConfig::CheckEmails(&server, true);
    std::vector<Email>* first = &Mailbox::Emails();
    EXPECT_EQ(&Mailbox::Emails(), first);
    EXPECT_EQ(Mailbox::GetEmailIDs(), (std::vector<std::string>{"l", "s"}));
    groups.clear();
    // Adding through LocalEmailList asks for a badge refresh that is sent in a later frame, not
    // within the call, and only once.
    Mailbox::LocalEmailList().push_back(Mail("l2"));
    EXPECT_TRUE(groups.empty());
    engine::Runtime::RunFrames(2, 1.0 / 60);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "RefreshMailTips"), 1);
    M().mAllEmails.clear();
    // With no mails the result is one empty id, not an empty list, so callers cannot rely on its
    // size.
    EXPECT_EQ(Mailbox::GetEmailIDs(), std::vector<std::string>{""});
}

TEST_F(MailboxTest, NoticesShowOnceByType) {
    calls.clear();
    gm->SetNoticeMsg("seen");
    ServerConfig::CheckNotice(MakeNotice("seen", 0));
    // Drops whatever the first check left pending, so that the second one alone decides whether
    // the seen text is shown.
    M().mIsDirtyNotice_ = false;
    ServerConfig::CheckNotice(MakeNotice("seen", 0));
    Mailbox::RefreshNotice();
    EXPECT_TRUE(calls.empty()) << "a seen type 0 notice is not shown again";

    ServerConfig::CheckNotice(MakeNotice("update", 3));
    Mailbox::RefreshNotice();
    Mailbox::RefreshNotice();
    EXPECT_EQ(calls, testsupport::Calls{"ShowNotice(update,3)"});
    // The tip time is kept in seconds while the clock gives milliseconds. The type 3 notice also
    // leaves the stored notice text at "seen".
    EXPECT_EQ(gm->mLastUpdateTipTimestamp, static_cast<std::int64_t>(ServerClock::GetTimeStamp(true) / 1000));
    EXPECT_EQ(gm->NoticeMsg(), "seen");
    EXPECT_EQ(Mailbox::NoticeInfo()->msg(), "update");
}

// Types 1 and 2 write the save and the identity file before the start-up scene replaces everything.
TEST_F(MailboxTest, ALogOutNoticeWritesTheFilesThenReloads) {
    for (const std::uint32_t type : {1u, 2u}) {
        SCOPED_TRACE(type);
        Restart();
        gm->mPvpWins_ = 4;
        ServerConfig::CheckNotice(MakeNotice("bye", type));
        calls.clear();
        Mailbox::RefreshNotice();
        EXPECT_FALSE(GameManager::IsCanPlay);
        // The full save is on disk: the object holds it and is clean.
        EXPECT_NE(Save()._mOtherInfos_.find("\"PvpWins\":4"), std::string::npos);
        EXPECT_FALSE(Save().IsDirty());
        EXPECT_FALSE(Uuid().IsDirty());
        EXPECT_TRUE(calls.empty());
        // The reference turns null when its object is destroyed, which tells the two types apart:
        // type 2 destroys the manager, type 1 leaves it alive but disabled. The notice itself
        // appears only after the reload frames.
        const engine::Ref<GameManager> before(gm);
        engine::Runtime::RunFrames(3, 1.0 / 60);
        EXPECT_EQ(calls, testsupport::Calls{"ShowNotice(bye," + std::to_string(type) + ")"});
        EXPECT_EQ(!before, type == 2);
        if (before) {
            EXPECT_FALSE(before->enabled());
        }
        // The next pass and the fixture need a live manager, and IsCanPlay is static, so it would
        // stay false beyond this pass.
        if (!before) gm = GameManager::LoadNewInstance();
        GameManager::IsCanPlay = true;
    }
}

}  // namespace
}  // namespace game
