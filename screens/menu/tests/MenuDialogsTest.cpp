/*
 * Opens the menu's rating, delete-save, quality, feedback, resume and save-conflict dialogs and
 * checks what each way out changes, saves or leaves alone. A test opens its window through the UI
 * manager, lets a frame pass, and then acts by invoking buttons, the back key, a tutorial or a
 * refresh event. Results are read from the game manager, the model, the recorded calls and the
 * windows still open. The save-conflict dialog is driven through refresh events whose group and
 * argument carry the player's choice, and its parts are also tested on their own. The game manager
 * and other singletons are shared, so tests that loop set their flags again on each pass.
 */
#include "controller/GameManager.h"
#include "controller/battle/BattlePresentationHooks.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/Cloud_DataSAComponent.h"
#include "screens/menu/Device_DataSAComponent.h"
#include "screens/menu/Panel_SaveWarning_CloudSAComponent.h"
#include "screens/menu/Panel_SaveWarning_FailedSAComponent.h"
#include "screens/menu/Panel_SaveWarning_SuccessSAComponent.h"
#include "screens/menu/UI_DeleteSave.h"
#include "screens/menu/UI_Feedback.h"
#include "screens/menu/UI_Rating.h"
#include "screens/menu/UI_ResumeGame.h"
#include "screens/menu/UI_SaveGame.h"
#include "screens/menu/UI_Tips_DynamicQuality.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

class MenuDialogsTest : public testsupport::ScreensTest {
protected:
    // Adds the window on top of those already open and runs one frame so that it is set up before
    // the caller touches it. The result can be null, so callers assert on it. The window belongs
    // to the UI manager, and the pointer should not be used after the window has been removed.
    template <class W>
    W* Open(const std::string& name, const std::string& layer) {
        auto* w =
            UI_Manager::GetInstance()->CreateAndAddWindowByName<W>(name, layer, UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return w;
    }
    // Matches on the beginning of the recorded call, so "SaveOtherInfo" also counts
    // "SaveOtherInfo2". An expected count of 0 therefore excludes both.
    int Count(const std::string& saver) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(saver, 0) == 0; }));
    }
};

TEST_F(MenuDialogsTest, RateClearsTheOfferSavesRatesAndCloses) {
    // Starts as true so that clearing it can be seen.
    gm->mIsCanPopUpRate_ = true;
    auto* rating = Open<UI_Rating>("UI_Rating", "TopMost");
    ASSERT_TRUE(rating && rating->Btn_Rate);
    rating->Btn_Rate->onClick().Invoke();
    // Read before the next frame: the press itself turns click handling off, and the remaining
    // effects are checked a frame later.
    EXPECT_FALSE(gm->IsClickResponse);
    RunFrames(1);
    EXPECT_FALSE(gm->mIsCanPopUpRate_);
    EXPECT_EQ(Count("SaveOtherInfo"), 1);
    EXPECT_EQ(sdk->CallCount("rate"), 1u);
    EXPECT_FALSE(Window("UI_Rating"));
}

TEST_F(MenuDialogsTest, LaterAndTheBackKeyOnlyClose) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "later");
        // Set again for each way out, because the point is that neither of them clears it.
        gm->mIsCanPopUpRate_ = true;
        calls.clear();
        auto* rating = Open<UI_Rating>("UI_Rating", "TopMost");
        ASSERT_TRUE(rating && rating->Btn_Later);
        if (backKey) {
            BackKeyControl::GetInstance()->removeMostTopUIWindow();
        } else {
            rating->Btn_Later->onClick().Invoke();
        }
        RunFrames(1);
        EXPECT_FALSE(Window("UI_Rating"));
        EXPECT_TRUE(gm->mIsCanPopUpRate_);
        EXPECT_EQ(Count("SaveOtherInfo"), 0);
        // The SDK's counter isn't reset between passes, so this covers both ways out together.
        EXPECT_EQ(sdk->CallCount("rate"), 0u);
    }
}

TEST_F(MenuDialogsTest, TheRatingShowsEveryStarLitAndNoHand) {
    auto* rating = Open<UI_Rating>("UI_Rating", "TopMost");
    ASSERT_TRUE(rating && rating->Img_Hand);
    for (const auto* star : {rating->Star_Light_1.get(), rating->Star_Light_2.get(), rating->Star_Light_3.get(),
                             rating->Star_Light_4.get(), rating->Star_Light_5.get()}) {
        ASSERT_NE(star, nullptr);
        // activeInHierarchy also requires the parents to be active, so a star inside a hidden
        // group would fail.
        EXPECT_TRUE(star->gameObject()->activeInHierarchy());
    }
    EXPECT_FALSE(rating->Img_Hand->gameObject()->activeSelf());
}

TEST_F(MenuDialogsTest, GetRndDrawsItsLengthFromTheAskedAlphabetOnly) {
    const std::string digits = "0123456789", lower = "abcdefghijklmnopqrstuvwxyz", upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                      punct = R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";
    // Guards the literal itself. With 10 digits and 52 letters, these 32 characters make up the 94
    // mentioned below.
    EXPECT_EQ(punct.size(), 32u);
    struct Case {
        bool num, low, upp, spe;
        std::string custom, alphabet;
    };
    // The flags add their classes to the alphabet and the custom characters join them: "#" with
    // lower case gives 27 characters, and "xy" with no flag gives just those two.
    const Case cases[] = {{true, true, true, false, "", digits + lower + upper},
                          {true, false, false, false, "", digits},
                          {false, false, false, true, "", punct},
                          {false, false, false, false, "xy", "xy"},
                          {false, true, false, false, "#", "#" + lower}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alphabet);
        // A length of 400 makes it very unlikely that a stray character outside the alphabet goes
        // unnoticed.
        const std::string code = UI_DeleteSave::GetRnd(400, c.num, c.low, c.upp, c.spe, c.custom);
        ASSERT_EQ(code.size(), 400u);
        EXPECT_EQ(code.find_first_not_of(c.alphabet), std::string::npos);
        // 400 uniform draws from at most 94 characters use more than one.
        if (c.alphabet.size() > 1) {
            // npos would mean that the whole code repeats its first character. Even for "xy", the
            // smallest alphabet here, uniform draws do that with a chance of only 2 in 2 to the
            // power of 400.
            EXPECT_NE(code.find_first_not_of(code[0]), std::string::npos);
        }
    }
    // With no class and no custom characters there is nothing to draw from, so the result is empty
    // instead of 6 characters long.
    EXPECT_EQ(UI_DeleteSave::GetRnd(6, false, false, false, false, ""), "");
    // Two calls in a row must differ, which would fail if each call started from the same seed. A
    // chance match of 12 characters out of 62 is negligible.
    EXPECT_NE(UI_DeleteSave::GetRnd(12, true, true, true, false, ""),
              UI_DeleteSave::GetRnd(12, true, true, true, false, ""));
}

TEST_F(MenuDialogsTest, DeleteSaveEnablesOkOnlyForTheExactCode) {
    auto* dialog = Open<UI_DeleteSave>("UI_DeleteSave", "PopUp");
    ASSERT_TRUE(dialog && dialog->Input_Delete_Key && dialog->Btn_Ok1 && dialog->Text_Device_1);
    const std::string code = dialog->GeneratedCode();
    ASSERT_EQ(code.size(), 6u);
    // The code is searched for with a space on either side, as it stands in the sentence. The next
    // check makes sure that the placeholder was replaced.
    EXPECT_NE(dialog->Text_Device_1->text().find(" " + code + " "), std::string::npos);
    EXPECT_EQ(dialog->Text_Device_1->text().find("{0}"), std::string::npos);
    EXPECT_FALSE(dialog->Btn_Ok1->interactable());
    // Swaps the case of each letter to test that the comparison is case-sensitive. The cast to
    // unsigned char is needed because isupper is undefined for negative values.
    std::string otherCase = code;
    for (char& ch : otherCase)
        ch = std::isupper(static_cast<unsigned char>(ch)) ? static_cast<char>(std::tolower(ch))
                                                          : static_cast<char>(std::toupper(ch));
    // Digits have no case, so a code such as 482913 comes out unchanged. The step below then uses
    // the first five characters instead, since typing the same code would rightly enable the
    // button.
    const bool hasLetter = otherCase != code;
    struct Step {
        std::string typed;
        bool ok;
    };
    // The right code comes first and last, so the button has to go on, off and on again. An empty
    // input and a five-character prefix must both leave it off.
    const Step steps[] = {{code, true},
                          {hasLetter ? otherCase : code.substr(0, 5), false},
                          {"", false},
                          {code.substr(0, 5), false},
                          {code, true}};
    for (const Step& st : steps) {
        // Setting the text is expected to update the button at once, with no frame in between.
        dialog->Input_Delete_Key->SetText(st.typed);
        EXPECT_EQ(dialog->Btn_Ok1->interactable(), st.ok) << "typed " << st.typed;
    }
    // A matching confirmation keeps the dialog and its code; a wrong one shows a new code and clears the input.
    dialog->Btn_Ok1->onClick().Invoke();
    EXPECT_EQ(dialog->GeneratedCode(), code);
    EXPECT_TRUE(Window("UI_DeleteSave"));
    // Keeps the length at 6 and changes only the last character, to '1' if it was '0' and to '0'
    // otherwise. The mismatch is thus in the content and not in the length.
    dialog->Input_Delete_Key->SetText(code.substr(0, 5) + (code[5] == '0' ? '1' : '0'));
    // Invoking the event reaches the handler although the button is disabled, so this exercises
    // the handler's own comparison.
    dialog->Btn_Ok1->onClick().Invoke();
    EXPECT_TRUE(dialog->Input_Delete_Key->text().empty());
    EXPECT_FALSE(dialog->Btn_Ok1->interactable());
    // The code is read from the dialog again, because the local copy belongs to the text shown
    // before.
    EXPECT_NE(dialog->Text_Device_1->text().find(" " + dialog->GeneratedCode() + " "), std::string::npos);
}

TEST_F(MenuDialogsTest, TheQualityDialogPausesProposesNormalAndStoresTheConfirmedChoice) {
    struct Case {
        const char* name;
        bool pickHigh;
        // Presses the background panel instead of the confirm button. Both must store the choice
        // and close the dialog.
        bool viaPanel;
    };
    for (const Case c : {Case{"untouched", false, false}, Case{"high picked", true, true}}) {
        SCOPED_TRACE(c.name);
        // Model and game both start on high quality, so the switch to normal when the dialog opens
        // is a visible change in each pass.
        Model().mUseHighQuality_ = true;
        gm->ChangeQuality(true, true, false);
        gm->mNeedShowPauseUIWhenLoseFocus_ = true;
        // Confirming sets this static flag, so the second pass would begin with it already true if
        // it weren't cleared.
        ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
        calls.clear();
        auto* dialog = Open<UI_Tips_DynamicQuality>("UI_Tips_DynamicQuality", "TopMost");
        ASSERT_TRUE(dialog && dialog->Btn_Quality_High && dialog->Btn_Quality_Normal && dialog->Btn_Confirm &&
                    dialog->Panel);
        // The pause window is held off while the dialog is open; closing the dialog turns this
        // back on.
        EXPECT_FALSE(gm->mNeedShowPauseUIWhenLoseFocus_);
        EXPECT_FALSE(gm->mUsingHighQuality) << "normal is applied on opening";
        EXPECT_TRUE(dialog->Btn_Quality_Normal->isOn());
        EXPECT_FALSE(dialog->Btn_Quality_High->isOn());
        EXPECT_TRUE(dialog->Checkmark_Normal->gameObject()->activeSelf());
        EXPECT_FALSE(dialog->Checkmark_High->gameObject()->activeSelf());
        if (c.pickHigh) {
            // Switching one toggle on must switch the other off. The new quality applies
            // immediately, before it is confirmed.
            dialog->Btn_Quality_High->SetIsOn(true);
            EXPECT_TRUE(gm->mUsingHighQuality);
            EXPECT_FALSE(dialog->Btn_Quality_Normal->isOn());
            EXPECT_TRUE(dialog->Checkmark_High->gameObject()->activeSelf());
        }
        (c.viaPanel ? dialog->Panel : dialog->Btn_Confirm)->onClick().Invoke();
        RunFrames(2);
        EXPECT_FALSE(Window("UI_Tips_DynamicQuality"));
        // Untouched, the dialog stores the proposed normal quality and so replaces the high
        // setting. With high picked, the model stays on high.
        EXPECT_EQ(Model().mUseHighQuality_, c.pickHigh);
        EXPECT_TRUE(ChangeResolutionByCheckFPSLink::mCheckActived_);
        EXPECT_TRUE(gm->mNeedShowPauseUIWhenLoseFocus_);
        EXPECT_EQ(Count("SaveSettingInfo"), 1);
    }
}

TEST_F(MenuDialogsTest, ATutorialClosesTheQualityDialogUnsavedAndTheModelsQualityIsApplied) {
    // The model says high while the open dialog applies normal, so closing without saving has to
    // bring high back.
    Model().mUseHighQuality_ = true;
    gm->ChangeQuality(true, true, false);
    ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
    auto* dialog = Open<UI_Tips_DynamicQuality>("UI_Tips_DynamicQuality", "TopMost");
    ASSERT_NE(dialog, nullptr);
    // Cleared after opening, so the save count below covers the tutorial and the closing only.
    calls.clear();
    UI_TutorManager* tutor = UI_TutorManager::GetInstance();
    tutor->RunTutorWithName("Fuse");
    ASSERT_TRUE(tutor->IsTutoring());
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Tips_DynamicQuality"));
    EXPECT_TRUE(Model().mUseHighQuality_);
    EXPECT_TRUE(gm->mUsingHighQuality) << "the model's quality, not the proposed one";
    // Closing this way doesn't count as an answer: the flag stays false and no setting is saved.
    EXPECT_FALSE(ChangeResolutionByCheckFPSLink::mCheckActived_);
    EXPECT_EQ(Count("SaveSettingInfo"), 0);
    // The tutorial manager is a singleton, so a tutorial left running would reach into later
    // tests.
    tutor->EndCurrentTutor();
}

TEST_F(MenuDialogsTest, FeedbackConfirmShowsOnlyWithTextAndEveryWayOutCloses) {
    for (const char* way : {"close", "panel", "back"}) {
        SCOPED_TRACE(way);
        auto* dialog = Open<UI_Feedback>("UI_Feedback", "PopUp");
        ASSERT_TRUE(dialog && dialog->InputField && dialog->Btn_Confirm && dialog->Btn_Close && dialog->Panel);
        // The button is hidden, not just disabled, as long as the input is empty.
        EXPECT_FALSE(dialog->Btn_Confirm->gameObject()->activeSelf());
        dialog->InputField->SetText("hi");
        EXPECT_TRUE(dialog->Btn_Confirm->gameObject()->activeSelf());
        // Emptying the input must hide the button again, so it follows each change and not just
        // the first one.
        dialog->InputField->SetText("");
        EXPECT_FALSE(dialog->Btn_Confirm->gameObject()->activeSelf());
        // Set for each pass, because a press may leave click handling off, as the rating button
        // does.
        gm->IsClickResponse = true;
        if (std::string(way) == "close") dialog->Btn_Close->onClick().Invoke();
        if (std::string(way) == "panel") dialog->Panel->onClick().Invoke();
        if (std::string(way) == "back") BackKeyControl::GetInstance()->removeMostTopUIWindow();
        RunFrames(1);
        EXPECT_FALSE(Window("UI_Feedback"));
    }
}

TEST_F(MenuDialogsTest, TheDeleteSaveCloseButtonRemovesTheDialog) {
    auto* dialog = Open<UI_DeleteSave>("UI_DeleteSave", "PopUp");
    ASSERT_TRUE(dialog && dialog->Btn_Close1);
    dialog->Btn_Close1->onClick().Invoke();
    // The check comes after a frame, which gives the removal time to finish.
    RunFrames(1);
    EXPECT_FALSE(Window("UI_DeleteSave"));
}

TEST_F(MenuDialogsTest, TheResumeOfferAnswersOnceAndTheBackKeyDropsTheBattleAsCancelDoes) {
    using State = GameManager::GameState;
    for (const char* way : {"confirm", "cancel", "back"}) {
        SCOPED_TRACE(way);
        const bool confirm = std::string(way) == "confirm";
        // Each way out starts with an interrupted battle, no resume request and the normal state.
        // Cancel and back clear the battle tag, so it must be set again.
        gm->mInBattleTag_ = true;
        gm->mResumeGameTag = false;
        gm->SetmGameState_(State::eNormal);
        auto* offer = Open<UI_ResumeGame>("UI_ResumeGame", "PopUp");
        ASSERT_TRUE(offer && offer->Btn_Confirm && offer->Btn_Cancel && offer->Panel);
        if (std::string(way) == "back") {
            BackKeyControl::GetInstance()->removeMostTopUIWindow();
        } else {
            // Confirm and cancel share the double press. The back key goes through the key handler
            // instead, once.
            engine::Button* button = (confirm ? offer->Btn_Confirm : offer->Btn_Cancel).get();
            button->onClick().Invoke();
            button->onClick().Invoke();  // a second tap changes nothing
        }
        // Both buttons and the panel go dead with the first answer, while the window is still
        // there. That is what makes a second tap harmless, and it applies to the back key too.
        EXPECT_FALSE(offer->Btn_Confirm->interactable());
        EXPECT_FALSE(offer->Btn_Cancel->interactable());
        EXPECT_FALSE(offer->Panel->enabled());
        EXPECT_EQ(gm->mResumeGameTag, confirm);
        // Confirm keeps the battle so that it can be resumed. Cancel and the back key both drop
        // it.
        EXPECT_EQ(gm->mInBattleTag_, confirm);
        EXPECT_EQ(gm->GetGameState(), confirm ? State::eReadyPlay : State::eNormal);
        EXPECT_EQ(Window("UI_LoadingSkelo"), confirm) << "the curtain comes down only to resume";
        // The window closes some time after the answer, so the loop waits for that before opening
        // the next one.
        ASSERT_TRUE(RunUntil([] { return !Window("UI_ResumeGame"); }, 60));
        // Only a confirmed offer leaves a curtain, a resume request and the ready state behind.
        // They are undone here so that the next pass starts from the normal state.
        if (confirm) {
            UI_Manager::GetInstance()->RemoveWindowByName("UI_LoadingSkelo", true, 0);
            gm->mResumeGameTag = false;
            gm->SetmGameState_(State::eNormal);
            RunFrames(1);
        }
    }
}

TEST_F(MenuDialogsTest, ATutorialClosesTheResumeOfferAndKeepsTheBattle) {
    gm->mInBattleTag_ = true;
    ASSERT_NE(Open<UI_ResumeGame>("UI_ResumeGame", "PopUp"), nullptr);
    UI_TutorManager* tutor = UI_TutorManager::GetInstance();
    tutor->RunTutorWithName("Fuse");
    ASSERT_TRUE(RunUntil([] { return !Window("UI_ResumeGame"); }, 60));
    // In contrast to cancel, the tutorial gives no answer: the battle is kept and no resume is
    // requested.
    EXPECT_TRUE(gm->mInBattleTag_);
    EXPECT_FALSE(gm->mResumeGameTag);
    tutor->EndCurrentTutor();
}

// Adds a login reply with fixed cloud values and a short way to fire refresh events. The
// save-conflict dialog takes both its data and its commands from these.
class SaveGameTest : public MenuDialogsTest {
protected:
    // Builds the reply, opens the window and hands both over. The callback receives true for the
    // cloud save and false for the device save, and its result says whether the choice was
    // applied. Returns null if the window couldn't be created.
    UI_SaveGame* OpenWith(std::vector<int> planes, std::function<bool(bool)> choice) {
        auto reply = std::make_shared<RespLogin>();
        Person* person = reply->mutable_syncdata()->mutable_person();
        person->set_level(4);
        person->set_gold(1200);
        person->set_diamond(35);
        person->mutable_stage()->set_chapter(2);
        person->mutable_stage()->set_wave(7);
        for (int p : planes) person->add_gettedplane(p);
        auto* w = Open<UI_SaveGame>("UI_SaveGame", "TopMost");
        if (w) w->InitWithData(reply, std::move(choice));
        return w;
    }
    // Takes the group first, while InvokeRefreshEvent wants the argument first. Both are strings,
    // so swapping them would compile without a complaint.
    static void Fire(const std::string& group, const std::string& argument) {
        UI_Manager::GetInstance()->InvokeRefreshEvent(argument, group);
    }
};

TEST_F(SaveGameTest, TheCloudCardCountsPlaneZeroOnceAndTheDeviceCardShowsTheModel) {
    // The total after the slash is taken from the model, so the test doesn't depend on how many
    // planes the data holds.
    const int planes = static_cast<int>(Model().GetAllPlaneDataDic().size());
    struct Case {
        std::vector<int> listed;
        int owned;
    };
    // Plane 0 counts as owned whether or not the reply lists it: {1, 2} and {0, 1, 2} both give 3,
    // and an empty list gives 1.
    for (const Case& c : {Case{{1, 2}, 3}, Case{{0, 1, 2}, 3}, Case{{}, 1}}) {
        SCOPED_TRACE(c.listed.size());
        UI_SaveGame* w = OpenWith(c.listed, [](bool) { return true; });
        ASSERT_TRUE(w && w->Cloud_Data && w->Device_Data && w->Cloud_Data->Text_PlaneNum);
        EXPECT_TRUE(UI_SaveGame::IsExist);
        EXPECT_EQ(w->Cloud_Data->Text_PlaneNum->text(), std::to_string(c.owned) + "/" + std::to_string(planes));
        // Level and chapter are stored from zero and shown from one, while the wave is shown as it
        // is: level 4 reads "5", and chapter 2 with wave 7 reads "3-7".
        EXPECT_EQ(w->Cloud_Data->Text_LvNum->text(), "5");
        EXPECT_EQ(w->Cloud_Data->Text_LevelNum->text(), "3-7");
        EXPECT_EQ(w->Cloud_Data->Text_CoinNum->text(), "1200");
        EXPECT_EQ(w->Cloud_Data->Text_GemNum->text(), "35");
        // The device card must show the model's own values and not those of the reply.
        EXPECT_EQ(w->Device_Data->Text_CoinNum->text(), std::to_string(Model().GoldCount()));
        EXPECT_EQ(w->Device_Data->Text_LvNum->text(), std::to_string(Model().mRankLevel_ + 1));
        UI_Manager::GetInstance()->RemoveWindowByName("UI_SaveGame", true, 0);
        RunFrames(1);
        // The static flag must fall with the window, since the next pass expects it to rise again.
        EXPECT_FALSE(UI_SaveGame::IsExist);
    }
}

TEST_F(SaveGameTest, OnlyAnExplicitChoiceIsTakenAndSuccessShowsOnlyWhenItApplied) {
    struct Case {
        const char* answer;
        bool handlerSays;
        // The calls the handler should receive, true for cloud and false for device. An empty list
        // means that it must not be called.
        std::vector<bool> asked;
        bool success, failed;
    };
    // A known answer always reaches the handler, and its result picks the success or the failure
    // panel. Another text or an empty one shows neither.
    const Case cases[] = {{"cloud", true, {true}, true, false},
                          {"device", true, {false}, true, false},
                          {"cloud", false, {true}, false, true},
                          {"x", true, {}, false, false},
                          {"", true, {}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<bool> asked;
        // The list is captured by reference and outlives the window, which is removed before the
        // pass ends. The answer is copied into the callback.
        UI_SaveGame* w = OpenWith({1}, [&asked, says = c.handlerSays](bool cloud) {
            asked.push_back(cloud);
            return says;
        });
        ASSERT_TRUE(w && w->Panel_SaveWarning_Success && w->Panel_SaveWarning_Failed);
        // The argument "c" brings up the cloud warning. Closing it again leaves only the result
        // panels for the checks that follow.
        Fire(RefreshGroups::kShowSaveWarning, "c");
        EXPECT_TRUE(Shown(w->Panel_SaveWarning_Cloud));
        Fire(RefreshGroups::kCloseSaveWarning, "");
        EXPECT_FALSE(Shown(w->Panel_SaveWarning_Cloud));
        Fire(RefreshGroups::kSaveCallback, c.answer);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(Shown(w->Panel_SaveWarning_Success), c.success);
        EXPECT_EQ(Shown(w->Panel_SaveWarning_Failed), c.failed);
        UI_Manager::GetInstance()->RemoveWindowByName("UI_SaveGame", true, 0);
        RunFrames(1);
    }
    // The quoted "x" ties this line to that one row, so the row with the empty answer is not part
    // of the count.
    EXPECT_EQ(log.Count("UI_SaveGame: the save choice \"x\" is neither"), 1);
}

TEST_F(SaveGameTest, TheStartUpWaitsWhileTheDialogIsOpen) {
    BattlePresentationHooks hooks;
    // Checked before opening as well, so that the later true result comes from this dialog.
    EXPECT_FALSE(hooks.IsSaveChoiceWindowOpen());
    ASSERT_NE(OpenWith({1}, [](bool) { return true; }), nullptr);
    EXPECT_TRUE(hooks.IsSaveChoiceWindowOpen());
    // The finish event closes the dialog, and the hook must then report that nothing holds up the
    // start any longer.
    Fire(RefreshGroups::kSaveFinish, "");
    RunFrames(1);
    EXPECT_FALSE(hooks.IsSaveChoiceWindowOpen());
}

TEST_F(SaveGameTest, FinishClosesTheDialogWithTheDailyRewardAndTheBackKeyDoesNothing) {
    UI_SaveGame* w = OpenWith({1}, [](bool) { return true; });
    ASSERT_NE(w, nullptr);
    // A plain object is enough here, because the dialog's closing is checked by window name alone.
    UI_Manager::GetInstance()->CreateAndAddWindowByName<engine::GameObject>("UI_DailyReward", "PopUp",
                                                                            UI_Manager::UIAddType::eSuperposition);
    RunFrames(1);
    // The dialog sits on the topmost layer and must stay open when the back key is pressed.
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_SaveGame"));
    Fire(RefreshGroups::kSaveFinish, "");
    RunFrames(1);
    EXPECT_FALSE(Window("UI_SaveGame"));
    EXPECT_FALSE(Window("UI_DailyReward"));
}

// Each card and panel of the save-conflict dialog fires its events, in order, when its button is pressed.
TEST_F(MenuDialogsTest, SaveConflictClicksFireTheirEventsInOrder) {
    std::vector<std::string> fired;
    // Stands in for the dialog as the receiver of the four event groups, so the clicks can be
    // observed without opening UI_SaveGame.
    engine::GameObject* listener = engine::GameObject::Create("listener");
    for (const char* group : {RefreshGroups::kShowSaveWarning, RefreshGroups::kCloseSaveWarning,
                              RefreshGroups::kSaveCallback, RefreshGroups::kSaveFinish}) {
        // Records the group, a space and the argument, so an event with an empty argument ends in
        // a space, as in "CloseSaveWarning ". The expected strings below rely on that.
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener, [&fired, g = std::string(group)](const std::string& arg) { fired.push_back(g + " " + arg); },
            group);
    }
    struct Case {
        const char* widget;
        const char* button;
        std::vector<std::string> events;
    };
    // Confirming must close the warning before it reports the choice, and the comparison of whole
    // lists checks that order. Cancelling only closes the warning.
    const Case cases[] = {
        {"Cloud_Data", "Btn_Selected", {"ShowSaveWarning c"}},
        {"Device_Data", "Btn_Selected", {"ShowSaveWarning d"}},
        {"Panel_SaveWarning_Cloud", "Btn_Confirm", {"CloseSaveWarning ", "SaveCallback cloud"}},
        {"Panel_SaveWarning_Cloud", "Btn_Cancel", {"CloseSaveWarning "}},
        {"Panel_SaveWarning_Device", "Btn_Confirm", {"CloseSaveWarning ", "SaveCallback device"}},
        {"Panel_SaveWarning_Device", "Btn_Cancel", {"CloseSaveWarning "}},
        {"Panel_SaveWarning_Success", "Btn_Confirm", {"SaveFinish "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.widget) + " " + c.button);
        auto prefab = engine::Resources::Load<engine::GameObject>(std::string("UI/SaveGame/") + c.widget);
        ASSERT_TRUE(prefab);
        engine::GameObject* widget = engine::Object::Instantiate(prefab.get());
        RunFrames(1);
        engine::Transform* child = widget->transform()->Find(c.button);
        ASSERT_NE(child, nullptr);
        // Emptied after the widget's first frame, so the list holds only what the click fires.
        fired.clear();
        child->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
        EXPECT_EQ(fired, c.events);
        // Destroyed at once, so that no earlier widget is left in the scene when the next row
        // clicks.
        engine::Object::DestroyImmediate(widget);
    }
    // The callbacks hold a reference to the local list, so their listener is destroyed before that
    // list goes out of scope.
    engine::Object::DestroyImmediate(listener);
}

}  // namespace
}  // namespace game
