/*
 * Presses the buttons of the rating, delete-save and save-conflict dialogs and checks what
 * follows: windows closed, savers called, SDK calls made and refresh events fired. The first two
 * are opened as windows through the UI manager. The save-conflict parts are instantiated one by
 * one from their prefabs, with a listener noting the events they send.
 */
#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "screens/startup/UI_DeleteSave.h"
#include "screens/startup/UI_Rating.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class MenuDialogsTest : public testsupport::ScreensTest {
protected:
    // The frame after creation lets the window come up before a test touches its buttons.
    template <class W>
    W* Open(const std::string& name, const std::string& layer) {
        auto* w =
            UI_Manager::GetInstance()->CreateAndAddWindowByName<W>(name, layer, UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return w;
    }
    int Count(const std::string& saver) const {
        // rfind with position 0 matches at the start of the entry alone, so a recorded call counts
        // by its leading name whatever text follows it.
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(saver, 0) == 0; }));
    }
};

TEST_F(MenuDialogsTest, RateClearsTheOfferSavesRatesAndCloses) {
    // Set to true first, so that the false found after the click is the button's doing.
    gm->mIsCanPopUpRate_ = true;
    auto* rating = Open<UI_Rating>("UI_Rating", "TopMost");
    ASSERT_TRUE(rating && rating->Btn_Rate);
    rating->Btn_Rate->onClick().Invoke();
    // Looked at before a frame has run: clicks are refused from the press on, while the window may
    // still be there.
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
        gm->mIsCanPopUpRate_ = true;
        // Both rounds share one fixture, so the record is emptied for the counts to belong to this
        // round.
        calls.clear();
        auto* rating = Open<UI_Rating>("UI_Rating", "TopMost");
        ASSERT_TRUE(rating && rating->Btn_Later);
        if (backKey) {
            // Stands in for the back key by asking its control to remove the topmost window.
            BackKeyControl::GetInstance()->removeMostTopUIWindow();
        } else {
            rating->Btn_Later->onClick().Invoke();
        }
        RunFrames(1);
        EXPECT_FALSE(Window("UI_Rating"));
        // The offer stays open, unlike after rating, and nothing is saved or sent.
        EXPECT_TRUE(gm->mIsCanPopUpRate_);
        EXPECT_EQ(Count("SaveOtherInfo"), 0);
        EXPECT_EQ(sdk->CallCount("rate"), 0u);
    }
}

TEST_F(MenuDialogsTest, TheDeleteSaveCloseButtonRemovesTheDialog) {
    auto* dialog = Open<UI_DeleteSave>("UI_DeleteSave", "PopUp");
    ASSERT_TRUE(dialog && dialog->Btn_Close1);
    dialog->Btn_Close1->onClick().Invoke();
    RunFrames(1);
    EXPECT_FALSE(Window("UI_DeleteSave"));
}

// Each card and panel of the save-conflict dialog fires its events, in order, when its button is pressed.
TEST_F(MenuDialogsTest, SaveConflictClicksFireTheirEventsInOrder) {
    std::vector<std::string> fired;
    engine::GameObject* listener = engine::GameObject::Create("listener");
    for (const char* group : {"ShowSaveWarning", "CloseSaveWarning", "SaveCallback", "SaveFinish"}) {
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener, [&fired, g = std::string(group)](const std::string& arg) { fired.push_back(g + " " + arg); },
            group);
    }
    struct Case {
        const char* widget;
        const char* button;
        std::vector<std::string> events;
    };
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
        // Emptied after the widget's first frame, so events sent while it came up are not counted
        // as the click's.
        fired.clear();
        child->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
        // Comparing the whole list checks the order and that nothing else fired: on a confirm the
        // warning closes before the choice is reported.
        EXPECT_EQ(fired, c.events);
        // Removed before the next round, so a single widget at a time can react.
        engine::Object::DestroyImmediate(widget);
    }
    // The handlers refer to the local list, so the listener they are registered on goes before the
    // list does.
    engine::Object::DestroyImmediate(listener);
}

}  // namespace
}  // namespace game
