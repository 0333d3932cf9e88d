// The packaged main road, then a start in its menu: the mailbox opened from the play page, the packaged gift mail
// and a month-card mail claimed, and the game killed right after the taps (no quit, no pause). The next start
// finds the rewards once, the month card's day marked and neither mail back.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "persistence/config/Mailbox.h"
#include "platform/engine/Transform.h"
#include "protocol/Plane.pb.h"
#include "screens/road/RoadLog.h"
#include "screens/social/Mail_ItemSAComponent.h"
#include "screens/social/Panel_Mail_InboxSAComponent.h"
#include "screens/social/Panel_Mail_RewardSAComponent.h"
#include "screens/social/UI_Mail.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::GameManager;

constexpr const char* kGiftMail = "server_mail_1";
constexpr const char* kMonthCardMail = "LocalMC:3";

class MailRoadTest : public apptest::RoadTest {};

bool InInbox(const std::string& id) {
    const auto& mails = game::Mailbox::Emails();
    return std::any_of(mails.begin(), mails.end(), [&id](const Email& m) { return m.id() == id; });
}

// Checks the mail's row and claims it in the reward panel.
void Claim(game::UI_Mail& mailbox, const std::string& id) {
    engine::Transform* rows = mailbox.Panel_Mail_Inbox->root.get();
    for (int i = 0; i < rows->childCount(); ++i) {
        auto* row = rows->GetChild(i)->gameObject()->GetComponent<game::Mail_ItemSAComponent>();
        if (!row || !row->mEmail_ || row->mEmail_->id() != id) continue;
        row->Btn_Check->onClick().Invoke();
        game::Panel_Mail_RewardSAComponent& panel = *mailbox.Panel_Mail_Reward;
        EXPECT_EQ(panel.MailReward_List->transform()->childCount(), static_cast<int>(panel.mRewards_.size()))
            << "one icon a reward";
        mailbox.Panel_Mail_Reward->Btn_Claim->onClick().Invoke();
        mailbox.Panel_Mail_Reward->Btn_Claim->onClick().Invoke();
        apptest::StepFrames(10);
        return;
    }
    ADD_FAILURE() << "no row for " << id;
}

TEST_F(MailRoadTest, ClaimedMailsGrantOnceAndStayClaimedAfterAKill) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road));
    engine::Runtime::Quit();

    game::RoadLog second;
    ASSERT_TRUE(apptest::StartInProcess(false, second));
    apptest::StepRoad(second, apptest::OnPlayPage);
    GameManager* gm = game::LiveGameManager();
    ASSERT_TRUE(gm && apptest::PlayPage() && apptest::PlayPage()->Btn_Mail);
    ASSERT_TRUE(InInbox(kGiftMail)) << "the packaged reply's gift mail waits in the inbox";
    Email monthCard;
    monthCard.set_id(kMonthCardMail);
    monthCard.set_title("Month card, day 3");
    monthCard.mutable_rewards()->set_diamond(30);
    game::Mailbox::LocalEmailList().push_back(monthCard);
    gm->MonthCardRewardIndexes = 0;

    apptest::PlayPage()->Btn_Mail->onClick().Invoke();
    apptest::StepFrames(30);
    auto* mailbox = game::UI_Manager::GetInstance()->GetWindow<game::UI_Mail>("UI_Mail");
    ASSERT_TRUE(mailbox && mailbox->Panel_Mail_Inbox && mailbox->Panel_Mail_Reward);
    const int gold = gm->GetRunningData()->GoldCount();
    const int diamonds = gm->GetRunningData()->DiamondCount();
    Claim(*mailbox, kGiftMail);
    Claim(*mailbox, kMonthCardMail);
    EXPECT_EQ(gm->GetRunningData()->GoldCount(), gold + 1000);
    EXPECT_EQ(gm->GetRunningData()->DiamondCount(), diamonds + 50 + 30);
    const int claimedGold = gm->GetRunningData()->GoldCount();
    const int claimedDiamonds = gm->GetRunningData()->DiamondCount();

    // Killed: the next start comes without a quit or a pause save.
    game::RoadLog third;
    ASSERT_TRUE(apptest::StartInProcess(false, third));
    apptest::StepRoad(third, apptest::OnPlayPage);
    gm = game::LiveGameManager();
    ASSERT_TRUE(gm && gm->GetRunningData());
    EXPECT_EQ(gm->GetRunningData()->GoldCount(), claimedGold);
    EXPECT_EQ(gm->GetRunningData()->DiamondCount(), claimedDiamonds);
    EXPECT_EQ(gm->MonthCardRewardIndexes & (1 << 3), 1 << 3);
    EXPECT_FALSE(InInbox(kGiftMail)) << "a claimed server mail is not brought back by the packaged reply";
    EXPECT_FALSE(InInbox(kMonthCardMail));
    engine::Runtime::Quit();
}

}  // namespace
