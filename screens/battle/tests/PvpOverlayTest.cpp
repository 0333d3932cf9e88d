// The HUD's PvP overlay on a PvP stage, polling a scripted PvP manager.
#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/battle/Bg_Skill_Atk_1PSAComponent.h"
#include "screens/battle/Bg_Skill_Atk_2PSAComponent.h"
#include "screens/battle/Bg_Skill_Atk_TipsSAComponent.h"
#include "screens/battle/Bg_Skill_Item1_1pSAComponent.h"
#include "screens/battle/PvpOverlay.h"
#include "screens/battle/UI_InGame.h"
#include "tests/support/NeutralUiLinks.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/links/ChatLinks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

// A PvP manager whose match the test writes.
struct ScriptedPvp : testsupport::NeutralChatManager {
    // Starts true, so a match is running as soon as the HUD opens. The overlay ends it through
    // SetPvpUpdate(false), which the vanished-opponent test checks.
    bool update = true;
    // Keyed by login uuid and empty until a test fills it, so the HUD first opens without players.
    std::map<std::string, PvpInfo> infos;
    bool countDown = false;
    int count = 0;
    // Polls left to wait for a missing opponent. With 1, the first poll brings it to 0 and the
    // second gives the match up.
    int waiting = 5;
    // The stake type of a friendly match; paid below is the type recorded as paid. A refund needs
    // both to name the same known stake.
    int friendly = 0;
    int paid = 0;
    int talkTag = 0;
    std::vector<int> selfSkills;
    int polls = 0;

    bool mIsPvpUpdate() const override { return update; }
    void SetPvpUpdate(bool u) override { update = u; }
    // Hands out a copy, so a test's later edit of infos reaches the overlay when it next asks for
    // the map.
    std::map<std::string, PvpInfo> mPvpPlayerInfoDic() const override { return infos; }
    bool mIsStartCountDown() const override { return countDown; }
    int mPvpWaitingCountDownTime() const override { return count; }
    void SetPvpWaitingCountDownTime(int c) override { count = c; }
    int mWaitingTime() const override { return waiting; }
    void SetWaitingTime(int t) override { waiting = t; }
    int mPvpFriendlyType() const override { return friendly; }
    void SetPvpFriendlyType(int t) override { friendly = t; }
    int mPvpFriendlyStakePaid() const override { return paid; }
    void SetPvpFriendlyStakePaid(int t) override { paid = t; }
    void SetBattleTalkTag(int t) override { talkTag = t; }
    std::vector<int> mPvpSelfSkillIndexList() const override { return selfSkills; }
    // Counts the request and answers nothing: the match data stay as the test wrote them.
    void SyncPvpPlayersInfo() override { ++polls; }
};

class PvpOverlayTest : public testsupport::ScreensTest {
protected:
    // The manager is bound and stage 0 made a PvP stage before a HUD exists, because the HUD
    // decides at its opening whether to build the overlay. A test that wants another stage type
    // has to change it before Open().
    void SetUp() override {
        ScreensTest::SetUp();
        bound = Link<IAXChatManager>::Bind(pvp);
        gm->SetCurrentStageIndex(0);
        Model().GetStageData(0)->mActivityType_ = ActivityType::ePvp;
        gm->mGameModeType_ = GameManager::GameModeType::eActivityMode;
    }
    UI_InGame* Open() {
        auto* hud = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_InGame>(
            "UI_InGame", "Common", UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return hud;
    }
    // InvokeRefreshEvent takes the argument before the group, the reverse of this helper. Both are
    // strings, so a swapped pair would still compile.
    static void Fire(const std::string& group, const std::string& arg) {
        UI_Manager::GetInstance()->InvokeRefreshEvent(arg, group);
    }
    // Both sides live: the own entry under the login uuid.
    void TwoPlayers() {
        pvp.infos[GameManager::LoginUuid()] = PvpInfo{"Me", 4, 50, 100, {}, {}, 0, 0};
        // A key other than the login uuid marks the opponent; the suffix makes sure that the two
        // keys differ.
        pvp.infos[GameManager::LoginUuid() + "-other"] = PvpInfo{"You", 3, 80, 100, {}, {}, 0, 0};
    }
    // Looks at the direct children's own flags, so the count holds even where the parent itself is
    // hidden.
    static int ActiveChildren(engine::Transform* t) {
        int n = 0;
        for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    ScriptedPvp pvp;
    // Declared after pvp and therefore destroyed before it, while the manager it was bound to
    // still exists.
    Link<IAXChatManager>::Binding bound;
};

TEST_F(PvpOverlayTest, APvpStageSwapsTheCountersForTheOverlayWithFiveSkillSlots) {
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->Pvp && hud->Player_1_Skill && hud->Bg_Skill_Item1_1p);
    ASSERT_NE(hud->Pvp_Overlay(), nullptr);
    EXPECT_TRUE(hud->Pvp->activeSelf());
    for (engine::GameObject* hidden :
         {hud->Wave.get(), hud->Coin.get(), hud->Exp.get(), hud->BtnPause->gameObject(), hud->Bg_1p->gameObject(),
          hud->Bg_2p->gameObject(), hud->Player_2_Skill.get(), hud->Text_Countdown->gameObject()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    // Six children are the five slots and the template.
    EXPECT_EQ(hud->Player_1_Skill->transform()->childCount(), 6);
    EXPECT_EQ(ActiveChildren(hud->Player_1_Skill->transform()), 5) << "the template stays hidden";
    EXPECT_FALSE(gm->IsClickResponse) << "no back key during PvP";
    // The designed text is kept as a format; the countdown test below sees its {0} filled with the
    // number.
    EXPECT_EQ(hud->mCountdownText_, "{0}");
}

TEST_F(PvpOverlayTest, AnOrdinaryStageBuildsNoOverlay) {
    Model().GetStageData(0)->mActivityType_ = ActivityType::eNormal;
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->Pvp);
    EXPECT_EQ(hud->Pvp_Overlay(), nullptr);
    EXPECT_FALSE(hud->Pvp->activeSelf());
    EXPECT_TRUE(hud->Wave->activeSelf());
}

TEST_F(PvpOverlayTest, PanelsShowThePeersFieldsOnlyAsPlainBoundedValues) {
    UI_InGame* hud = Open();
    TwoPlayers();
    // A reference into a std::map outlives insertions of other keys, so this one can be edited
    // between the polls below.
    PvpInfo& other = pvp.infos[GameManager::LoginUuid() + "-other"];
    // Without the tags 45 characters remain, 5 of "Rival" and 40 of x. The limit of 32 leaves room
    // for 27 of the x.
    other.mName = "<color=red>Rival</color><size=200>" + std::string(40, 'x');
    other.mCurWave_ = -3;
    // More than the maximum of 100, so the bar has to stop at 1 instead of reaching 1.5.
    other.mPlayerHp_ = 150;
    other.mCurGetSkillList_ = {"1"};
    pvp.infos[GameManager::LoginUuid()].mMaxPlayerHp_ = 0;
    // This many frames hold at least one poll, which is when the panels take over the edited
    // fields.
    RunFrames(PvpOverlay::kPollFrames);
    ASSERT_GE(pvp.polls, 1);
    EXPECT_TRUE(hud->Bg_1p->gameObject()->activeSelf());
    EXPECT_TRUE(hud->Bg_2p->gameObject()->activeSelf());
    EXPECT_EQ(hud->Text_PlayerId_1p->text(), "Me");
    EXPECT_FLOAT_EQ(hud->PlayerId_1p->value(), 0) << "no maximum HP";
    EXPECT_EQ(hud->Text_TMP_Wave_1p->text(), "4");
    EXPECT_EQ(hud->Text_PlayerId_2p->text(), "Rival" + std::string(27, 'x'));
    EXPECT_FLOAT_EQ(hud->PlayerId_2p->value(), 1);
    EXPECT_EQ(hud->Text_TMP_Wave_2p->text(), "0") << "a negative wave shows 0";

    engine::Transform* row = hud->Bg_Skill_Item1_2p->transform()->parent();
    EXPECT_TRUE(hud->Player_2_Skill->activeSelf());
    EXPECT_EQ(row->childCount(), 2);
    // "1" already has its icon, "2" and "3" add one each to the two children, and "99999" and
    // "abc" cost one log line each.
    other.mCurGetSkillList_ = {"1", "2", "99999", "abc", "3"};
    RunFrames(PvpOverlay::kPollFrames);
    EXPECT_EQ(row->childCount(), 4) << "two more icons; the ids outside the table are skipped";
    EXPECT_EQ(log.Count("is no stage skill of the table"), 2u);
    // The same list is polled again: the row must not grow, and the two refused ids must not be
    // logged a second time.
    RunFrames(PvpOverlay::kPollFrames);
    EXPECT_EQ(row->childCount(), 4) << "nothing is added twice";
    EXPECT_EQ(log.Count("is no stage skill of the table"), 2u);
}

TEST_F(PvpOverlayTest, NamesLoseTheirTagsAndStopAtThirtyTwoCharacters) {
    struct Case {
        std::string in, out;
    };
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "\xC3\xA4";  // 40 two-byte characters
    // The last row tells characters from bytes: 32 characters of two bytes each are 64 bytes,
    // while a limit of 32 bytes would keep just 16 of them.
    const Case cases[] = {{"Ace", "Ace"},
                          {"<b>Ace</b>", "Ace"},
                          {"A<sprite=3>ce", "Ace"},
                          {"Line\nbreak", "Linebreak"},
                          {std::string(33, 'a'), std::string(32, 'a')},
                          {wide, wide.substr(0, 64)}};
    for (const Case& c : cases) EXPECT_EQ(PvpOverlay::PlainName(c.in), c.out) << c.in;
    // Negative HP and a maximum that is not positive both give 0, so no negative share and no
    // division by zero reaches the slider.
    EXPECT_FLOAT_EQ(PvpOverlay::HpShare(-5, 100), 0);
    EXPECT_FLOAT_EQ(PvpOverlay::HpShare(5, -1), 0);
    EXPECT_FLOAT_EQ(PvpOverlay::HpShare(25, 100), 0.25f);
}

TEST_F(PvpOverlayTest, TheOpponentsTalkTagShowsItsPhraseOnlyForTheThreePhrases) {
    UI_InGame* hud = Open();
    TwoPlayers();
    pvp.infos[GameManager::LoginUuid() + "-other"].mTalkTag_ = 9;
    RunFrames(PvpOverlay::kPollFrames);
    EXPECT_EQ(hud->Text_Talk_2p->text(), "");
    // At least one line rather than exactly one, so the test does not depend on how often the
    // unknown tag is reported.
    EXPECT_GE(log.Count("talk tag 9 is no phrase"), 1u);
    pvp.infos[GameManager::LoginUuid() + "-other"].mTalkTag_ = 3;
    RunFrames(PvpOverlay::kPollFrames);
    const std::string said = hud->Text_Talk_2p->text();
    // Tag 3 may show either of two phrases, 4 or 5, and tag 2 in the next test 2 or 3, so both
    // outcomes have to pass.
    EXPECT_TRUE(said == Localizer::Get("PvpPhrase_4") || said == Localizer::Get("PvpPhrase_5")) << said;
    EXPECT_FALSE(said.empty());
}

TEST_F(PvpOverlayTest, APhraseButtonSetsTheTalkTagAndFillsTheOwnBubble) {
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud->Btn_Talk && hud->Btn_Talk_Select && hud->Btn_Like);
    hud->Btn_Talk->onClick().Invoke();
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(hud->Btn_Talk_Select->transform()->localScale().y, 1);
    EXPECT_TRUE(hud->Btn_SH->raycastTarget()) << "the shield catches a tap beside the panel";
    hud->Btn_Like->onClick().Invoke();
    EXPECT_EQ(pvp.talkTag, 2);
    const std::string said = hud->Text_Talk_1p->text();
    EXPECT_TRUE(said == Localizer::Get("PvpPhrase_2") || said == Localizer::Get("PvpPhrase_3")) << said;
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(hud->Btn_Talk_Select->transform()->localScale().y, 0);
    EXPECT_FALSE(hud->Btn_SH->raycastTarget());
    // With the 0.4 s above this is 1.6 s after the tap. The check asks for more than half the
    // size, which leaves the opening animation room to be still running.
    RunSeconds(1.2);
    EXPECT_GT(hud->Speech_Bubble_1p->transform()->localScale().x, 0.5f) << "the bubble opens after 1 s";
}

TEST_F(PvpOverlayTest, TheCountdownStepsOncePerPollInItsDesignedFormat) {
    UI_InGame* hud = Open();
    TwoPlayers();
    pvp.countDown = true;
    // One poll takes 3 to 2, and the text shows the value after the step.
    pvp.count = 3;
    RunFrames(PvpOverlay::kPollFrames);
    EXPECT_EQ(pvp.count, 2);
    EXPECT_TRUE(hud->Text_Countdown->gameObject()->activeSelf());
    EXPECT_EQ(hud->Text_Countdown->text(), "2");
    // Ending the countdown hides the text and leaves the count where it stood, so polls outside a
    // countdown do not use it up.
    pvp.countDown = false;
    RunFrames(PvpOverlay::kPollFrames);
    EXPECT_FALSE(hud->Text_Countdown->gameObject()->activeSelf());
    EXPECT_EQ(pvp.count, 2);
}

TEST_F(PvpOverlayTest, AVanishedOpponentRefundsTheRecordedStakeAndLeavesTheBattle) {
    UI_InGame* hud = Open();
    // Only the own entry exists, which is how a vanished opponent looks to the overlay.
    pvp.infos[GameManager::LoginUuid()] = PvpInfo{"Me", 4, 50, 100, {}, {}, 0, 0};
    pvp.waiting = 1;
    // Stake 4 is worth 100 diamonds, and chosen and paid agree, so the refund is due.
    pvp.friendly = pvp.paid = 4;
    const int diamonds = Model().DiamondCount();
    RunFrames(PvpOverlay::kPollFrames);
    EXPECT_TRUE(pvp.update) << "still waiting this poll";
    EXPECT_EQ(pvp.waiting, 0);
    RunFrames(PvpOverlay::kPollFrames);
    EXPECT_FALSE(pvp.update);
    EXPECT_TRUE(hud->Text_Countdown->gameObject()->activeSelf());
    EXPECT_EQ(hud->Text_Countdown->text(), Model().GetShowText(120));
    // Guards the line above: two empty texts would be equal too.
    EXPECT_NE(Model().GetShowText(120), "");
    EXPECT_EQ(Model().DiamondCount(), diamonds) << "the refund comes 2 s later";
    RunSeconds(2.1);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 100);
    EXPECT_EQ(pvp.friendly, 0);
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eEndPlay);
}

TEST_F(PvpOverlayTest, TheStakeIsRefundedOnceAndOnlyAsRecorded) {
    struct Case {
        int type, paid, gold, diamonds;
    };
    // Gold comes back for stakes 1 to 3 and diamonds for 4. Nothing comes back when the stake was
    // not paid (4/0), when the record names another type (3/4) or when the type is unknown (7/7).
    const Case cases[] = {{0, 0, 0, 0},   {1, 1, 1000, 0}, {2, 2, 5000, 0}, {3, 3, 10000, 0},
                          {4, 4, 0, 100}, {4, 0, 0, 0},    {3, 4, 0, 0},    {7, 7, 0, 0}};
    for (const Case& c : cases) {
        pvp.friendly = c.type;
        pvp.paid = c.paid;
        // Read anew for each row, since the refunds of earlier rows stay in the balances.
        const int gold = Model().GoldCount();
        const int diamonds = Model().DiamondCount();
        PvpOverlay::RefundStake(pvp, Model());
        EXPECT_EQ(Model().GoldCount() - gold, c.gold) << c.type << "/" << c.paid;
        EXPECT_EQ(Model().DiamondCount() - diamonds, c.diamonds) << c.type << "/" << c.paid;
        EXPECT_FALSE(PvpOverlay::RefundStake(pvp, Model())) << "a second refund gives nothing";
        EXPECT_EQ(pvp.friendly, 0);
    }
}

TEST_F(PvpOverlayTest, TheSkillBannerWantsFiveFieldsAndSplitsByTheAttackFlag) {
    UI_InGame* hud = Open();
    // Hidden by hand first, so that a banner visible after the two malformed messages could only
    // come from them.
    hud->Bg_GetSkill->gameObject()->SetActive(false);
    // Four fields, then six: both are refused whole, with one log line each, and neither banner
    // appears.
    Fire(RefreshGroups::kGetPvpSkillShow, "Name|Desc|1|2");
    Fire(RefreshGroups::kGetPvpSkillShow, "Name|Desc|1|2|1|x");
    EXPECT_FALSE(hud->Bg_GetSkill->gameObject()->activeSelf());
    EXPECT_FALSE(hud->Bg_Atk_Tips->gameObject()->activeSelf());
    EXPECT_EQ(log.Count("\"GetPvpSkillShow\" wants 5 fields"), 2u);

    // The last field separates the two banners: 0 shows the gained skill, 1 the thrown one. The
    // fourth is the skill id, which the thrown icon takes over as 4 below.
    Fire(RefreshGroups::kGetPvpSkillShow, "Gained|Its text|1|2|0");
    EXPECT_TRUE(hud->Bg_GetSkill->gameObject()->activeSelf());
    EXPECT_EQ(hud->Skill_Name->text(), "Gained");
    EXPECT_EQ(hud->Skill_Desc->text(), "Its text");
    EXPECT_FALSE(hud->Bg_Atk_Tips->gameObject()->activeSelf());

    Fire(RefreshGroups::kGetPvpSkillShow, "Thrown|Its text|1|4|1");
    EXPECT_EQ(hud->Atk_Skill->text(), "Thrown");
    EXPECT_TRUE(hud->Bg_Atk_Tips->gameObject()->activeSelf());
    auto* tips = hud->Bg_Skill_Atk_Tips->gameObject()->GetComponent<Bg_Skill_Atk_TipsSAComponent>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->mSkillId_, 4);
    auto* own = hud->Bg_Skill_Atk_1P->gameObject()->GetComponent<Bg_Skill_Atk_1PSAComponent>();
    ASSERT_NE(own, nullptr);
    // The own thrown icon appears 2 s after the message: still hidden at 1.9 s, shown at 2.1 s.
    RunSeconds(1.9);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_EQ(own->mSkillId_, 4);
    RunSeconds(0.6);
    // Compares squared distances, so 1e-4 means within 0.01 units of the target.
    EXPECT_LT((own->transform()->position() - hud->mSelfAtkSkillPos_).sqrMagnitude(), 1e-4f);
}

TEST_F(PvpOverlayTest, ThrownAndGainedIconsFlyFromThePickupBackToTheirPlaces) {
    UI_InGame* hud = Open();
    engine::Transform* atk = hud->Bg_Skill_Atk_2P->transform();
    const engine::Vector3 atkHome = atk->position();
    Fire(RefreshGroups::kAtkSkillGoTo, "3|150|-40");
    EXPECT_TRUE(atk->gameObject()->activeSelf());
    EXPECT_EQ(atk->gameObject()->GetComponent<Bg_Skill_Atk_2PSAComponent>()->mSkillId_, 3);
    EXPECT_EQ(atk->position(), engine::Vector3(150, -40, 0));
    // One field short, then a field that is no number. Both must leave the running flight alone,
    // which still ends at its home position.
    Fire(RefreshGroups::kAtkSkillGoTo, "3|150");
    Fire(RefreshGroups::kAtkSkillGoTo, "3|x|1");
    RunSeconds(1.1);
    EXPECT_LT((atk->position() - atkHome).sqrMagnitude(), 1e-4f);

    // Skill 8 is at index 1 of this list while its slot is child 2: the hidden template shifts the
    // children by one.
    pvp.selfSkills = {7, 8};
    engine::Transform* slot = hud->Player_1_Skill->transform()->GetChild(2);
    auto* widget = slot->gameObject()->GetComponent<Bg_Skill_Item1_1pSAComponent>();
    ASSERT_TRUE(widget && widget->ImgMask);
    // The mask inside the slot is what is put at the pickup position and flies home.
    engine::Transform* mask = widget->ImgMask->transform();
    const engine::Vector3 maskHome = mask->position();
    Fire(RefreshGroups::kCreateSelfSkill, "8|20|30");
    EXPECT_EQ(mask->position(), engine::Vector3(20, 30, 0)) << "the slot of the second taken skill";
    RunSeconds(1.1);
    EXPECT_LT((mask->position() - maskHome).sqrMagnitude(), 1e-4f);
}

TEST_F(PvpOverlayTest, TheStartBannerShowsGoWhenItsAnimationEnds) {
    UI_InGame* hud = Open();
    Fire(RefreshGroups::kShowPvpGo, "Show");
    EXPECT_TRUE(hud->Skelo_Pvp_Statr->activeSelf());
    EXPECT_FALSE(hud->Text_Go->gameObject()->activeSelf());
    // Long enough for the start animation to end; the text stays hidden until then.
    RunSeconds(1.6);
    EXPECT_TRUE(hud->Text_Go->gameObject()->activeSelf());
    Fire(RefreshGroups::kShowPvpGo, "Hide");
    EXPECT_FALSE(hud->Skelo_Pvp_Statr->activeSelf());
    EXPECT_FALSE(hud->Text_Go->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
