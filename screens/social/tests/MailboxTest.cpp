/*
 * Drives the mailbox window through its own buttons and refresh event, and checks the rows, the
 * mail lists in the model, the granted currency and the order of the logged save calls. A test
 * fills the local and server lists with Give, opens the window, taps, and runs frames before
 * reading what is redrawn. Claims are checked both for their amount and for being granted once
 * when repeated. The log of calls comes from the base fixture and keeps growing, so tests clear it
 * just before the tap they measure. The last test skips the window and feeds server mails straight
 * into the config check.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "persistence/config/Mailbox.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/social/Mail_ItemSAComponent.h"
#include "screens/social/Panel_Mail_InboxSAComponent.h"
#include "screens/social/Panel_Mail_RewardSAComponent.h"
#include "screens/social/Panel_Mail_TextSAComponent.h"
#include "screens/social/UI_Mail.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

namespace {

// In milliseconds since the Unix epoch: 2,082,758,400 seconds is midnight UTC on that day.
constexpr std::uint64_t kEnd = 2'082'758'400'000;  // 2036-01-01

Email Mail(const std::string& id, std::uint32_t gold = 0, std::uint32_t diamonds = 0) {
    Email mail;
    mail.set_id(id);
    mail.set_title("title " + id);
    mail.set_desc("body of " + id);
    mail.set_endtime(kEnd);
    // Calling mutable_rewards creates the rewards message even when both amounts are 0, so a plain
    // mail here has a rewards message with nothing in it rather than none at all.
    mail.mutable_rewards()->set_gold(gold);
    mail.mutable_rewards()->set_diamond(diamonds);
    return mail;
}

class MailboxTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Model().mLocalEmails_.clear();
        Model().mViewedEmails_.clear();
        // Give writes through this pointer, so it must point to a vector before a test fills the
        // server list.
        Model().mEmails_ = std::make_shared<std::vector<Email>>();
        listener = Make("TipsListener");
        // Counts the mail badge refreshes; a test sets tips back to 0 right before the action it
        // wants to measure.
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener, [this](const std::string&) { ++tips; }, RefreshGroups::kRefreshMailTips);
    }
    // Replaces both lists whole, so an empty argument empties that list. The server vector is
    // overwritten in place and the pointer stays the same. Viewed mails and deleted ids are left
    // alone, and an open window has to be told with kRefreshMailList.
    void Give(std::vector<Email> local, std::vector<Email> server) {
        Model().mLocalEmails_ = std::move(local);
        *Model().mEmails_ = std::move(server);
    }
    UI_Mail* Open() {
        auto* w = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Mail>("UI_Mail", "PopUp",
                                                                               UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        return w;
    }
    // Reads the rows in child order, which is the order on screen, and skips children that are not
    // mail rows. Call it again after a refresh instead of keeping the pointers, since the list may
    // have been rebuilt.
    std::vector<Mail_ItemSAComponent*> Rows(UI_Mail* w) const {
        std::vector<Mail_ItemSAComponent*> rows;
        engine::Transform* root = w->Panel_Mail_Inbox->root.get();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* row = root->GetChild(i)->gameObject()->GetComponent<Mail_ItemSAComponent>()) rows.push_back(row);
        return rows;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const Email& m : Mailbox::Emails()) ids.push_back(m.id());
        return ids;
    }
    // Matches the whole logged line including its arguments, so a call with another amount is not
    // counted.
    long Count(const std::string& line) const { return std::count(calls.begin(), calls.end(), line); }

    engine::GameObject* listener = nullptr;
    int tips = 0;
};

TEST_F(MailboxTest, TheListShowsTheGamesMailsFirstWithTheirIconsAndExpiry) {
    // All five mails carry the same end time, so the differences in the expiry line expected below
    // follow from the id: the LocalReward1 and LocalReward3 mails hide it, while LocalReward2 and
    // the server mails show it.
    Give({Mail("LocalReward3-20240701:10024", 0, 0), Mail("LocalReward2:10024", 0, 20), Mail("LocalReward1:a:3", 0, 3)},
         {Mail("server_plain"), Mail("server_gift", 500)});
    UI_Mail* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(gm->IsCanCheckEmail) << "the menu's mail checks wait while it is open";
    const auto rows = Rows(w);
    struct Case {
        std::string id;
        bool expiry, reward;
    };
    // Expected in display order: the three local mails, then the two server mails. The reward
    // column follows the amounts, so LocalReward3 with 0 and 0 gets the text icon and LocalReward1
    // with 3 diamonds the reward icon.
    const std::vector<Case> cases = {{"LocalReward3-20240701:10024", false, false},
                                     {"LocalReward2:10024", true, true},
                                     {"LocalReward1:a:3", false, true},
                                     {"server_plain", true, false},
                                     {"server_gift", true, true}};
    // Fatal on purpose, because the loop indexes both lists with the same counter.
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ(rows[i]->mEmail_->id(), cases[i].id);
        EXPECT_EQ(rows[i]->Text_TMP_MailTitle->text(), "title " + cases[i].id);
        EXPECT_EQ(Shown(rows[i]->Text_TMP_Desc), cases[i].expiry);
        EXPECT_EQ(Shown(rows[i]->Icon_Notice_Reward), cases[i].reward);
        EXPECT_EQ(Shown(rows[i]->Icon_Notice_Text), !cases[i].reward);
    }
    EXPECT_FALSE(rows[3]->Text_TMP_Desc->text().empty());
    EXPECT_TRUE(Shown(w->Panel_Mail_Inbox->Btn_ClaimAll));
    EXPECT_FALSE(Shown(w->Panel_Mail_Inbox->Btn_DeleteAll));
    EXPECT_FALSE(Shown(w->Panel_Mail_Inbox->Text_NoMail));

    // Only plain mails: no claim-all; none at all: the empty line.
    Give({}, {Mail("server_plain")});
    UI_Mail::Fire(UI_Mail::kRefreshMailList);
    RunFrames(1);
    EXPECT_EQ(Rows(w).size(), 1u);
    EXPECT_FALSE(Shown(w->Panel_Mail_Inbox->Btn_ClaimAll));
    Give({}, {});
    UI_Mail::Fire(UI_Mail::kRefreshMailList);
    RunFrames(1);
    EXPECT_TRUE(Rows(w).empty());
    EXPECT_TRUE(Shown(w->Panel_Mail_Inbox->Text_NoMail));
    EXPECT_FALSE(Shown(w->Panel_Mail_Inbox->Btn_ClaimAll));
    Give({}, {Mail("late")});
    UI_Mail::Fire(UI_Mail::kRefreshMailList);
    RunFrames(1);
    EXPECT_FALSE(Shown(w->Panel_Mail_Inbox->Text_NoMail)) << "a mail that arrives takes the empty line's place";

    // Leaving by the back key must also switch the menu's mail checks on again, as the flag was
    // cleared while the window was open.
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Mail"));
    EXPECT_TRUE(gm->IsCanCheckEmail);
}

// A plain mail (and one whose rewards are all zero) opens as text and goes when its text is closed; the back
// key closes the whole mailbox and keeps it, viewed.
TEST_F(MailboxTest, APlainMailReadAndClosedIsDeletedAndOneLeftOpenIsKeptViewed) {
    for (const Email& plain : {Mail("server_plain"), Mail("server_zero", 0, 0)}) {
        SCOPED_TRACE(plain.id());
        // The gift stays behind in each round, which shows that closing the text removes the mail
        // that was read and not its neighbour.
        Give({}, {plain, Mail("server_gift", 500)});
        UI_Mail* w = Open();
        ASSERT_NE(w, nullptr);
        Rows(w)[0]->Btn_Check->onClick().Invoke();
        ASSERT_TRUE(Shown(w->Panel_Mail_Text));
        EXPECT_FALSE(Shown(w->Panel_Mail_Reward));
        EXPECT_EQ(w->Panel_Mail_Text->Text_TMP_Body->text(), "body of " + plain.id());
        // Holds in the second round as well, although nothing in the loop clears the viewed list:
        // the record of the first round's mail must be gone by then.
        EXPECT_EQ(Mailbox::ViewedEmails().size(), 1u);
        tips = 0;
        w->Panel_Mail_Text->Btn_Close->onClick().Invoke();
        RunFrames(1);
        EXPECT_FALSE(Shown(w->Panel_Mail_Text));
        EXPECT_EQ(Ids(), std::vector<std::string>{"server_gift"});
        EXPECT_TRUE(Model().mDeletedServerMailIds_.contains(plain.id()));
        EXPECT_GE(tips, 1) << "the play page's mail badge redraws";
        EXPECT_EQ(Rows(w).size(), 1u);
        EXPECT_FALSE(Window("UI_GotItem"));
        // The window has to be gone before the next round opens a new one over the new lists.
        UI_Mail::CloseMailbox();
        RunFrames(2);
    }

    Give({}, {Mail("kept")});
    UI_Mail* w = Open();
    Rows(w)[0]->Btn_Check->onClick().Invoke();
    // The text is still open here. Going back skips its close button, which is the step that
    // deletes a plain mail.
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Mail"));
    EXPECT_EQ(Ids(), std::vector<std::string>{"kept"});
    ASSERT_EQ(Mailbox::ViewedEmails().size(), 1u);
    EXPECT_EQ(Mailbox::ViewedEmails()[0].id(), "kept");
}

// The month-card mail of day 3: its claim marks the day, takes the mail out and grants the diamonds, written in
// the tap's own call before the dialog shows them; a second tap finds nothing.
TEST_F(MailboxTest, AMonthCardMailIsClaimedOnceWithItsDayMarkedAndSavedBeforeTheDialog) {
    // Starts from no claimed days, so the exact comparison with 1 << 3, which is 8, can hold after
    // the claim.
    gm->MonthCardRewardIndexes = 0;
    Give({Mail("LocalMC:3", 0, 30)}, {});
    UI_Mail* w = Open();
    ASSERT_NE(w, nullptr);
    Rows(w)[0]->Btn_Check->onClick().Invoke();
    Panel_Mail_RewardSAComponent* panel = w->Panel_Mail_Reward.get();
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->mRewards_.size(), 1u);
    EXPECT_EQ(panel->Text_TMP_Title->text(), "title LocalMC:3");
    // Taken as a baseline because the starting balance comes from the base fixture; the claim must
    // add exactly 30.
    const int diamonds = Model().DiamondCount();
    calls.clear();

    // No frame runs between this tap and the checks that follow, so whatever they find was done
    // inside the click handler itself.
    panel->Btn_Claim->onClick().Invoke();
    // Killed here, the game has all of it on storage: the day, the mail gone, the diamonds.
    EXPECT_EQ(gm->MonthCardRewardIndexes, 1 << 3);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(Model().DiamondCount(), diamonds + 30);
    const long marked = At("SaveMonthCardInfo(true,true)");
    const long written = At("SaveIfDirty()");
    // Checked first and fatally: the order comparisons mean something only if the month-card save
    // was really logged.
    ASSERT_LT(marked, static_cast<long>(calls.size()));
    EXPECT_LT(marked, written);
    EXPECT_LT(At("UpLoadUserData(false)"), written);
    EXPECT_EQ(Count("GoodsChangeByTypeDoDot(5,get_email_reward,30,false)"), 1);
    EXPECT_FALSE(Shown(panel));

    // The panel is hidden by now, but invoking the handler directly still reaches it, as a second
    // tap in the same frame would.
    panel->Btn_Claim->onClick().Invoke();
    panel->ShowMail(Mail("LocalMC:3", 0, 30));  // a stale panel over a claimed mail
    panel->Btn_Claim->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 30);
    // The log was last cleared before the first tap, so a count of 1 covers all three taps: the
    // two repeats wrote nothing.
    EXPECT_EQ(Count("SaveIfDirty()"), 1);
    auto* got = UI_Manager::GetInstance()->GetWindow<UI_GotItem>("UI_GotItem");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->mAllDataList.size(), 1u);
    EXPECT_TRUE(Shown(panel)) << "a claim answered with nothing leaves the panel as it is";
}

TEST_F(MailboxTest, ClaimAllTakesEveryAttachmentInOneSaveAndAgainGrantsNothing) {
    // Three mails with attachments and one without. The gold adds up to 100 + 200 = 300 and the
    // diamonds to 10 + 5 = 15, while the note has to survive.
    Give({Mail("LocalMC:1", 0, 10)}, {Mail("gift_a", 100), Mail("note"), Mail("gift_b", 200, 5)});
    UI_Mail* w = Open();
    ASSERT_NE(w, nullptr);
    const int gold = Model().GoldCount();
    const int diamonds = Model().DiamondCount();
    calls.clear();
    w->Panel_Mail_Inbox->Btn_ClaimAll->onClick().Invoke();
    // Repeated before a frame has run, so the button has had no chance to be redrawn; the second
    // call must find nothing left to grant by itself.
    w->Panel_Mail_Inbox->GetAllMailRewards();
    RunFrames(1);
    EXPECT_EQ(Model().GoldCount(), gold + 300);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 15);
    EXPECT_EQ(Ids(), std::vector<std::string>{"note"});
    // Day 1 is bit 1, value 2. The mask looks at that bit alone because this test does not set the
    // other days to a known value first.
    EXPECT_EQ(gm->MonthCardRewardIndexes & 2, 2);
    EXPECT_TRUE(Model().mDeletedServerMailIds_.contains("gift_a") && Model().mDeletedServerMailIds_.contains("gift_b"));
    EXPECT_EQ(Count("SaveIfDirty()"), 1);
    // Matches on the prefix and the reason text, so a report for any item type or amount would be
    // caught.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) {
                                return c.starts_with("GoodsChangeByTypeDoDot(") &&
                                       c.find("get_email_reward") != std::string::npos;
                            }),
              0)
        << "claim-all reports no analytics of its own";
    EXPECT_EQ(Rows(w).size(), 1u);
    EXPECT_FALSE(Shown(w->Panel_Mail_Inbox->Btn_ClaimAll));
}

TEST_F(MailboxTest, ServerMailsThatCannotBeHeldAreSkippedWithALine) {
    Email noId = Mail("");
    // 3,000,000,000 fits the unsigned 32-bit field but is beyond the signed maximum of
    // 2,147,483,647. The piece count of 4,000,000,000 below is too.
    Email tooRich = Mail("rich", 3'000'000'000u);
    Email tooManyPieces = Mail("pieces");
    auto* piece = tooManyPieces.mutable_rewards()->add_equipments();
    piece->set_itemid(3002001);
    piece->set_count(4'000'000'000u);
    // The good mail sits between bad ones, so it survives only if a bad mail is skipped by itself
    // and does not end the pass over the list. Three bad mails make the three log lines expected
    // below.
    const std::vector<Email> mails = {noId, Mail("fine", 10), tooRich, tooManyPieces};
    ServerConfig::CheckEmails(&mails, false);
    EXPECT_EQ(Ids(), std::vector<std::string>{"fine"});
    EXPECT_EQ(log.Count("CheckEmails: a server mail with"), 3u);
}

}  // namespace
}  // namespace game
