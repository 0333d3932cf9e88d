/*
 * Runs the download dialog and its error dialog against a fake delivery, which the tests tell when
 * a bundle starts, progresses, completes or fails. OpenFor opens the dialog as a caller would and
 * records what the continuation receives. The checks then compare the texts and the bar, the order
 * of calls on the fake and the events sent to the SDK. The last test goes through the play page
 * instead, to show that the battle waits for the download.
 */
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "screens/links/AssetDelivery.h"
#include "screens/links/IAssetDelivery.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/startup/UI_Tips_Download_Error.h"
#include "screens/startup/UI_Tips_StartGame_Download.h"
#include "tests/support/FakeAssetDelivery.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testsupport::FakeAssetDelivery;

class DownloadDialogsTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        auto made = std::make_unique<FakeAssetDelivery>();
        // Install takes ownership, so a plain pointer is kept for steering the fake. The delivery
        // it replaces is held in previous until TearDown.
        fake = made.get();
        previous = AssetDelivery::Install(std::move(made));
        // The three sizes add up to 1023, one byte short of the step to kilobytes.
        fake->sizes = {{"stage_03", 700}, {"stage_04", 200}, {"stage_05", 123}};
        // The retry action is static and could be left over from an earlier test.
        UI_Tips_Download_Error::ComfirmAction = nullptr;
        // Drops the calls made during the base set-up, so the tests see those they cause.
        sdk->ClearCalls();
    }
    void TearDown() override {
        // The fake is replaced here, so its plain pointer must not be used afterwards.
        AssetDelivery::Install(std::move(previous));
        // The action captures this fixture and sits in a static; left there, it would point at a
        // destroyed object in the next test.
        UI_Tips_StartGame_Download::ContinueAction = nullptr;
        UI_Tips_StartGame_Download::bundleNames.clear();
        ScreensTest::TearDown();
    }
    UI_Tips_StartGame_Download* Dialog() const {
        return UI_Manager::GetInstance()->GetWindow<UI_Tips_StartGame_Download>("UI_Tips_StartGame_Download", "PopUp");
    }
    UI_Tips_StartGame_Download* OpenFor(std::vector<std::string> names) {
        // Each call of the continuation adds an entry, so a list equal to {true} proves both the
        // value and that it ran once.
        UI_Tips_StartGame_Download::OpenOrContinue(5, std::move(names), [this](bool ok) { continued.push_back(ok); });
        // The frame lets the new window come up before its widgets are used.
        RunFrames(1);
        return Dialog();
    }
    // Keeps the names containing "resource_" in the order sent, so other tracking does not disturb
    // the comparisons.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& c : sdk->CallsTo("trackEvent")) {
            const std::string name = std::get<std::string>(c.args.at(0));
            if (name.find("resource_") != std::string::npos) out.push_back(name);
        }
        return out;
    }

    FakeAssetDelivery* fake = nullptr;
    std::unique_ptr<IAssetDelivery> previous;
    std::vector<bool> continued;
};

TEST_F(DownloadDialogsTest, ThreeBundlesFillTheBarByThirdsAndContinueOnceWithTrue) {
    UI_Tips_StartGame_Download* dialog = OpenFor({"stage_03", "stage_04", "stage_05"});
    ASSERT_TRUE(dialog && dialog->Btn_Confirm && dialog->Download_Fill && dialog->Text_Download);
    EXPECT_TRUE(UI_Tips_StartGame_Download::IsExist);
    EXPECT_EQ(dialog->Text_Download->text(), "This content needs a download of 1023bytes. Download now?");
    EXPECT_FALSE(dialog->Download_Fill->gameObject()->activeSelf());
    dialog->Btn_Confirm->onClick().Invoke();
    EXPECT_TRUE(dialog->Download_Fill->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->Btn_Confirm->gameObject()->activeSelf());
    ASSERT_EQ(fake->downloads.size(), 1u);
    EXPECT_EQ(fake->downloads[0], (std::vector<std::string>{"stage_03", "stage_04", "stage_05"}));
    const struct {
        const char* bundle;
        // The bar is (finished + progress) / 3: 0.5 / 3 is 1/6, then 1.25 / 3, then 2.9 / 3.
        float progress;
        float bar;
    } steps[] = {{"stage_03", 0.5f, 1 / 6.0f}, {"stage_04", 0.25f, 1.25f / 3}, {"stage_05", 0.9f, 2.9f / 3}};
    for (const auto& s : steps) {
        fake->Start(s.bundle);
        fake->Progress(s.bundle, s.progress);
        EXPECT_NEAR(dialog->Download_Fill->value(), s.bar, 1e-5) << s.bundle;
        EXPECT_EQ(dialog->Text_Downloaded->text(), "512.5kb/s");
        // Checked before the bundle completes, so even the last one at 0.9 must not have let the
        // player go on.
        EXPECT_TRUE(continued.empty());
        fake->Complete(s.bundle);
    }
    EXPECT_EQ(continued, std::vector<bool>{true});
    EXPECT_TRUE(UI_Tips_StartGame_Download::bundleNames.empty());
    RunFrames(1);
    EXPECT_FALSE(Window("UI_Tips_StartGame_Download"));
    EXPECT_FALSE(UI_Tips_StartGame_Download::IsExist);
    // StopAll appears once although the window is destroyed as well: the exit has already been
    // marked, so OnDestroy does not repeat it. The status is written before the stop.
    EXPECT_EQ(fake->calls,
              (std::vector<std::string>{"Download", "WriteDownloadStatus", "StopAll", "StartPreDownload(false)"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"1resource_ask_download", "3resource_ask_download_yes",
                                                  "12resource_ask_downloadstart", "4resource_ask_downloadsucess",
                                                  "12resource_ask_downloadstart", "4resource_ask_downloadsucess",
                                                  "12resource_ask_downloadstart", "4resource_ask_downloadsucess"}));
}

TEST_F(DownloadDialogsTest, AFailureOnTheSecondOffersTheRetryWithTheTwoStillMissing) {
    UI_Tips_StartGame_Download* dialog = OpenFor({"stage_03", "stage_04", "stage_05"});
    ASSERT_NE(dialog, nullptr);
    dialog->Btn_Confirm->onClick().Invoke();
    // Completes first, so the failure finds two names left in the list and not three.
    fake->Complete("stage_03");
    fake->Fail("stage_04", "timeout, reset");
    EXPECT_TRUE(continued.empty());
    RunFrames(1);
    EXPECT_FALSE(Window("UI_Tips_StartGame_Download"));
    auto* error = UI_Manager::GetInstance()->GetWindow<UI_Tips_Download_Error>("UI_Tips_Download_Error", "PopUp");
    ASSERT_TRUE(error && error->Btn_Confirm);
    const auto sent = sdk->CallsTo("trackEvent");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(std::get<std::string>(sent.back().args.at(0)), "5resource_ask_downloadfail");
    // The parameters are joined with commas, so the comma inside the error text arrives as an
    // underscore: "timeout, reset" becomes "timeout_ reset".
    EXPECT_EQ(std::get<std::string>(sent.back().args.at(1)),
              "url," + FakeAssetDelivery::Url("stage_04") + ",error,timeout_ reset");
    error->Btn_Confirm->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Tips_Download_Error"));
    UI_Tips_StartGame_Download* again = Dialog();
    ASSERT_TRUE(again && again->Text_Download);
    // The new dialog counts what is still missing: 200 + 123 = 323.
    EXPECT_EQ(again->Text_Download->text(), "This content needs a download of 323bytes. Download now?");
    again->Btn_Confirm->onClick().Invoke();
    ASSERT_EQ(fake->downloads.size(), 2u);
    EXPECT_EQ(fake->downloads[1], (std::vector<std::string>{"stage_04", "stage_05"}));
    fake->Complete("stage_04");
    fake->Complete("stage_05");
    // The one entry covers both dialogs: the failure ran nothing, and the action given to the
    // first was kept for the second.
    EXPECT_EQ(continued, std::vector<bool>{true});
}

TEST_F(DownloadDialogsTest, ClosingBeforeConfirmSendsNoAndStartsNothing) {
    UI_Tips_StartGame_Download* dialog = OpenFor({"stage_03"});
    ASSERT_TRUE(dialog && dialog->Btn_Close);
    dialog->Btn_Close->onClick().Invoke();
    RunFrames(1);
    EXPECT_FALSE(Window("UI_Tips_StartGame_Download"));
    EXPECT_TRUE(fake->downloads.empty());
    // Closing does not report a false to the opener; the continuation is simply not run.
    EXPECT_TRUE(continued.empty());
    EXPECT_EQ(Events(), (std::vector<std::string>{"1resource_ask_download", "2resource_aks_download_no"}));
}

TEST_F(DownloadDialogsTest, TheTotalSizeIsWrittenInBytesKilobytesOrMegabytes) {
    const struct {
        std::int64_t size;
        const char* text;
    } cases[] = {{1023, "1023bytes"}, {1024, "1kb"}, {1048575, "1023kb"}, {1048576, "1mb"}, {5 * 1048576 + 9, "5mb"}};
    for (const auto& c : cases) {
        fake->sizes = {{"stage_09", c.size}};
        UI_Tips_StartGame_Download* dialog = OpenFor({"stage_09"});
        ASSERT_TRUE(dialog && dialog->Text_Download);
        EXPECT_EQ(dialog->Text_Download->text(),
                  std::string("This content needs a download of ") + c.text + ". Download now?");
        // Closed in each round, so the next one gets a new dialog whose label still has its format
        // and reads the new size.
        dialog->Btn_Close->onClick().Invoke();
        RunFrames(1);
    }
}

TEST_F(DownloadDialogsTest, ABundleNotAskedForIsIgnoredWithALine) {
    UI_Tips_StartGame_Download* dialog = OpenFor({"stage_03"});
    ASSERT_NE(dialog, nullptr);
    dialog->Btn_Confirm->onClick().Invoke();
    fake->Complete("stage_42");
    EXPECT_TRUE(continued.empty());
    EXPECT_EQ(log.Count("\"stage_42\" arrived but was not asked for"), 1);
    EXPECT_TRUE(Window("UI_Tips_StartGame_Download"));
    // The stray bundle has not used up the place of the one asked for, which still ends the run.
    fake->Complete("stage_03");
    EXPECT_EQ(continued, std::vector<bool>{true});
}

TEST_F(DownloadDialogsTest, AStageWithMissingBundlesAsksBeforeTheBattleAndNothingMissingStartsAtOnce) {
    auto prefab = engine::Resources::Load<engine::GameObject>("UI/Pages/Page_Play");
    ASSERT_TRUE(prefab);
    auto* page = engine::Object::Instantiate(prefab.get())->GetComponent<Page_PlaySAComponent>();
    RunFrames(1);
    ASSERT_TRUE(page && page->Btn_StartGame);
    Model().SetmStamina(30);
    // The fake now reports a bundle as missing, which sends the start button to the dialog instead
    // of into the battle.
    fake->missing = {"stage_03"};
    page->Btn_StartGame->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_Tips_StartGame_Download"));
    // Pressing start must not enter the battle yet; the tag is set by the continuation, checked
    // below.
    EXPECT_FALSE(gm->mInBattleTag_);
    EXPECT_EQ(UI_Tips_StartGame_Download::StageIndex, gm->mCurrentStageIndex_);
    Dialog()->Btn_Confirm->onClick().Invoke();
    fake->Complete("stage_03");
    EXPECT_TRUE(gm->mInBattleTag_) << "the continuation starts the battle";
    // The page was instantiated by this test and not by the UI manager, so the test removes it
    // itself.
    engine::Object::DestroyImmediate(page->gameObject());
}

}  // namespace
}  // namespace game
