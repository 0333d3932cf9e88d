/*
 * Checks the top bar of the main menu: stamina recovery and its countdown, the planned local
 * notice, the rank, the counters, page turning and the social profile. The tests put values into
 * the model or the login record, then trigger the bar by one timed pass, a button press or a
 * refresh message, and read its texts, the pager or the recorded calls. Pass() drives the stamina
 * tests, while the others mostly go through the refresh groups. The expected times are worked from
 * a recovery time of 720 s a point, set for each test.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/TopbarSAComponent.h"
#include "screens/menu/UI_MainMenu.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/TopMenu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace game {
namespace {

class TopbarTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::GameObject* menu = engine::GameObject::Find("UI_MainMenu");
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use `bar` without checking it.
        ASSERT_NE(menu, nullptr);
        bar = menu->GetComponentInChildren<TopbarSAComponent>();
        ASSERT_NE(bar, nullptr);
        Model().mStaminaRecoverTime_ = 720;
        gm->mStaminaRecoverControl = false;
    }
    // Signed, so that stamps can be subtracted from it without wrapping.
    std::int64_t Now() const { return static_cast<std::int64_t>(gm->GetTimeStamp(false)); }
    // Stamina `below` under the maximum, its stamp `elapsed` seconds ago; then one pass of the top bar.
    void Pass(int below, std::int64_t elapsed) {
        Model().SetmStamina(Model().mMaxStamina_() - below);
        Model().mStaminaTimeStamp_ = Now() - elapsed;
        // Just short of one second, so that the single frame below carries the timer over and
        // starts the pass.
        bar->timeInterval = 0.99f;
        RunFrames(1);
    }

    TopbarSAComponent* bar = nullptr;
};

TEST_F(TopbarTest, TheStaminaPassAddsTheDuePointsAndShowsTheCountdown) {
    struct Case {
        int below;
        std::int64_t elapsed;
        int added;
        std::int64_t stampAgo;  // the stamp afterwards, seconds before now
        const char* countdown;  // null: hidden
    };
    // Worked for 2000 s at 720 s a point: two points are due, using 1440 s, with 560 s left over.
    // Three below the maximum, the stamp ends 560 s back and 720 - 560 = 160 s remain, shown as
    // 02:40. Two below, the second point fills the stamina, so the stamp has moved by 720 s alone,
    // to 2000 - 720 = 1280, and the countdown is hidden.
    const Case cases[] = {
        {0, 99999, 0, 99999, nullptr},  // full: nothing added, the stamp not moved
        {2, 2000, 2, 1280, nullptr},    // the stamp moves after the first point only
        {3, 2000, 2, 560, "02:40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        // Read before the pass, so that the expected stamina is built from the same maximum that
        // Pass() uses.
        const int max = Model().mMaxStamina_();
        Pass(c.below, c.elapsed);
        EXPECT_EQ(Model().mStamina(), max - c.below + c.added);
        EXPECT_EQ(Now() - Model().mStaminaTimeStamp_, c.stampAgo);
        ASSERT_TRUE(bar->Text_TMP_Time);
        EXPECT_EQ(bar->Text_TMP_Time->gameObject()->activeSelf(), c.countdown != nullptr);
        // A null countdown means hidden and must not be compared as text.
        if (c.countdown) {
            EXPECT_EQ(bar->Text_TMP_Time->text(), c.countdown);
        }
    }
}

// The first pass of a run plans the notice from the values 5 s later (17 of 20, 100 s into the point: the
// point's last 620 s and two whole points); later passes leave it alone.
TEST_F(TopbarTest, TheFirstPassPlansTheStaminaNoticeOnce) {
    Model().maxStamina_ = 20;
    Model().mMedalGotTag_ = 0;
    Model().mMedalGotTagNew_ = 0;
    // 95 s plus the 5 s delay gives the 100 s into the point. The notice is then due in (720 -
    // 100) + 2 * 720 = 2060 s.
    Pass(3, 95);
    EXPECT_EQ(log.Count("cancelLocalMessage:OnStaminaRecover"), 1u);
    // Slightly more than the 5 s delay, so that the planning has run.
    RunSeconds(5.2);
    EXPECT_EQ(log.Count("pushLocalMessage:OnStaminaRecover in 2060 s"), 1u);
    // A second pass with a point still due, followed by the same wait, must leave both counts at
    // 1. The last check omits the delay, so a notice planned for another time would be counted
    // too.
    Pass(3, 100);
    RunSeconds(5.2);
    EXPECT_EQ(log.Count("cancelLocalMessage:OnStaminaRecover"), 1u);
    EXPECT_EQ(log.Count("pushLocalMessage:OnStaminaRecover"), 1u);
}

TEST_F(TopbarTest, AFullFirstPassOnlyCancelsTheNotice) {
    Pass(0, 100);
    // Waits out the delay here as well; without it, the missing notice would prove nothing.
    RunSeconds(5.2);
    EXPECT_EQ(log.Count("cancelLocalMessage:OnStaminaRecover"), 1u);
    EXPECT_EQ(log.Count("pushLocalMessage:OnStaminaRecover"), 0u);
}

TEST_F(TopbarTest, CheckOpenShowsTheNewRankAndItsBar) {
    ASSERT_TRUE(bar->Bg_Exp && bar->Text_TMP_PlayerLevel);
    Model().mRankLevel_ = 2;
    const int need = Model().GetRankUpgradeExp(2);
    // Guards the division below and makes half the amount a meaningful value.
    ASSERT_GT(need, 0);
    // Whole-number division: a need of 15 gives 7, and the bar should show 7/15, not 0.5. The
    // expected value is therefore computed from `half`.
    const int half = need / 2;
    Model().mRankExp_ = half;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kCheckOpen);
    // The stored rank counts from zero, so 2 is shown as level 3.
    EXPECT_EQ(bar->Text_TMP_PlayerLevel->text(), "Lv.3");
    EXPECT_FLOAT_EQ(bar->Bg_Exp->value(), static_cast<float>(half) / static_cast<float>(need));
}

TEST_F(TopbarTest, TheCardAndThePlusOpenTheirWindows) {
    ASSERT_TRUE(bar->Bg_Player && bar->Btn_Sp_Add);
    bar->Bg_Player->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_PlayerInfo"));
    bar->Btn_Sp_Add->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_BuyEnergy_Popup"));
}

TEST_F(TopbarTest, SkipToPageTurnsThePagerToAnotherPageOnly) {
    auto* menu = engine::GameObject::Find("UI_MainMenu")->GetComponent<UI_MainMenu>();
    HVPageView* pager = menu->PageView();
    ASSERT_NE(pager, nullptr);
    const int start = pager->CurrentPage();
    // The start page must differ from 0, or the step that falls back to page 0 could not be told
    // from one that does nothing.
    ASSERT_NE(start, 0);
    // The steps run in order, each from the page the last one left. Numbers outside the pages, 7
    // and -1, are ignored, but text that is not a number counts as 0 and does turn the page.
    struct Step {
        const char* argument;
        int page;
    } steps[] = {{"7", start}, {"-1", start}, {"x", 0}, {"0", 0}, {"3", 3}};
    for (const Step& st : steps) {
        UI_Manager::GetInstance()->InvokeRefreshEvent(st.argument, RefreshGroups::kTopbar_SkipToPage);
        RunFrames(1);
        EXPECT_EQ(pager->CurrentPage(), st.page) << st.argument;
    }
    // The current page again leaves even an inactive menu as it is; another page brings it back.
    menu->gameObject()->SetActive(false);
    UI_Manager::GetInstance()->InvokeRefreshEvent("3", RefreshGroups::kTopbar_SkipToPage);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    // The pager stands at 3 here, so `start` has to be some other page for this message to count
    // as a change.
    UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(start), RefreshGroups::kTopbar_SkipToPage);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_EQ(pager->CurrentPage(), start);
}

TEST_F(TopbarTest, ThePlusOfGoldAndGemsOpensTheShopAtItsPacks) {
    auto* menu = engine::GameObject::Find("UI_MainMenu")->GetComponent<UI_MainMenu>();
    HVPageView* pager = menu->PageView();
    ASSERT_TRUE(pager && bar->Btn_Coin_Add && bar->Btn_Gem_Add);
    std::vector<std::string> scrolled;
    engine::GameObject* listener = engine::GameObject::Create("shop");
    // Listens in place of the shop for the scroll message that follows the page turn.
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        listener, [&scrolled](const std::string& a) { scrolled.push_back(a); }, RefreshGroups::kUpdateShopUI_ScrollTo);
    bar->Btn_Coin_Add->onClick().Invoke();
    EXPECT_EQ(pager->CurrentPage(), 0);
    // The pager is already on page 0 for this second press, and the scroll message must still be
    // sent.
    bar->Btn_Gem_Add->onClick().Invoke();
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(scrolled, (std::vector<std::string>{"6", "5"}));
    // The callback holds a reference to the local `scrolled`, so the listener has to go before the
    // test returns.
    engine::Object::DestroyImmediate(listener);
}

TEST_F(TopbarTest, CountersHoldBackWhatIsStillFlyingIn) {
    ASSERT_TRUE(bar->Text_TMP_CoinNum && bar->Text_TMP_GemNum && bar->Text_TMP_SpNum);
    Model().SetGoldValue(1000);
    // 100 of the 1000 gold is marked as still on its way, so the counter shows 900; with the mark
    // back at 0 it shows the full 1000.
    Model().ItemChangeDict()[ItemType::eGold] = 100;
    Model().ItemChangeDict()[ItemType::eDiamond] = 0;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kChangeGoldOrDiamond);
    EXPECT_EQ(bar->Text_TMP_CoinNum->text(), "900");
    EXPECT_EQ(bar->Text_TMP_GemNum->text(), std::to_string(Model().DiamondCount()));
    EXPECT_EQ(bar->Text_TMP_SpNum->text(),
              std::to_string(Model().mStamina()) + "/" + std::to_string(Model().mMaxStamina_()));
    Model().ItemChangeDict()[ItemType::eGold] = 0;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kDefault);
    EXPECT_EQ(bar->Text_TMP_CoinNum->text(), "1000");
    // The "G:" form writes the given number straight into the gold text, whatever the model holds.
    bar->ChangeGoldOrDiamond("G:55");
    EXPECT_EQ(bar->Text_TMP_CoinNum->text(), "55");
    // A missing number, one part too many and an unknown letter each leave the text as it was.
    for (const char* bad : {"G", "G:1:2", "X:3"}) bar->ChangeGoldOrDiamond(bad);
    EXPECT_EQ(bar->Text_TMP_CoinNum->text(), "55");
}

TEST_F(TopbarTest, TheSocialProfileRenamesTheRecordAndDropsTheOldPicturesFile) {
    gm->mFbInformation_ = std::make_shared<::FbInformation>();
    gm->mFbInformation_->set_islogin(true);
    const std::string oldUrl = "https://pics.example/a/old.jpg";
    gm->mFbInformation_->set_fbpicture(oldUrl);
    const std::filesystem::path folder(GameManager::GetFBImageSavePath());
    std::filesystem::create_directories(folder);
    // The file name is derived from the address by the same function for the old and the new
    // picture, so the planted files are the ones the bar looks for.
    const std::filesystem::path oldFile = folder / TopMenu::AvatarFileName(oldUrl);
    std::ofstream(oldFile) << "x";
    // The new picture is already cached, so nothing is downloaded.
    std::ofstream(folder / TopMenu::AvatarFileName("https://pics.example/b/new.jpg")) << "y";
    sdk->Answer("isLogin", true);
    // An answer that cannot be parsed is logged and must leave both the stored picture and its
    // cached file in place.
    sdk->Answer("me", std::string("not json"));
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshFbLogin);
    EXPECT_EQ(log.Count("ReadSocialProfile: the social profile is not a JSON object"), 1);
    EXPECT_EQ(gm->mFbInformation_->fbpicture(), oldUrl);
    EXPECT_TRUE(std::filesystem::exists(oldFile));
    // From the settings window the profile is not read again.
    sdk->Answer("me", std::string(R"({"id": "77", "name": "Ada", "picture": "https://pics.example/b/new.jpg"})"));
    // A valid profile is waiting now, so the name that stays empty shows that it was not read.
    UI_Manager::GetInstance()->InvokeRefreshEvent("isFromSetting", RefreshGroups::kRefreshFbLogin);
    EXPECT_EQ(gm->mFbInformation_->fbname(), "");
    // Leaves just the calls of the last refresh for the order check at the end.
    calls.clear();
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshFbLogin);
    EXPECT_EQ(gm->mFbInformation_->fbid(), "77");
    EXPECT_EQ(gm->mFbInformation_->fbname(), "Ada");
    EXPECT_EQ(gm->mFbInformation_->fbpicture(), "https://pics.example/b/new.jpg");
    EXPECT_EQ(gm->mFbImageUrl, "https://pics.example/b/new.jpg");
    // The old file goes once the record points to another picture.
    EXPECT_FALSE(std::filesystem::exists(oldFile));
    EXPECT_LT(At("SaveFbLoginData(true,false)"), At("Sync()"));
}

}  // namespace
}  // namespace game
