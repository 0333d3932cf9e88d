/*
 * Checks which controls the notice pop-up shows for a server notice or an account message, and
 * what its buttons and the back key do. The tests raise the pop-up through
 * SaveNeighboursForwarder, run a frame so that it is filled, and then read its controls.
 * ShowNotice picks the controls by a numeric type, while ShowNoticePopup takes a closable flag and
 * an id. Pop-ups that refuse the back key are removed through UI_Manager before the next case.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/startup/UI_Notice_Popup.h"
#include "screens/wiring/SaveNeighboursForwarder.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace game {

namespace {

class NoticePopupTest : public testsupport::ScreensTest {
protected:
    // Looked up afresh on each call, so null means that no pop-up is open; a pointer kept from
    // earlier would not tell.
    UI_Notice_Popup* Popup() { return UI_Manager::GetInstance()->GetWindow<UI_Notice_Popup>("UI_Notice_Popup"); }
    // Removes pop-ups directly, since some types have no close button and ignore the back key. No
    // frame runs inside the loop, so it relies on a removed window leaving the lookup at once; the
    // frame afterwards completes the removal.
    void CloseAll() {
        while (UI_Notice_Popup* p = Popup()) UI_Manager::GetInstance()->RemoveWindowByObj(p->gameObject(), true);
        RunFrames(1);
    }
    SaveNeighboursForwarder neighbours;
};

TEST_F(NoticePopupTest, AServerNoticeShowsTheButtonsOfItsType) {
    GameManager::SetLoginUuid("uuid-7");
    struct Case {
        std::uint32_t type;
        bool close, art, confirm, refresh, uid, backKeyCloses;
    };
    // Types 0 to 3 each have their own set of controls. Type 7 is an unknown one: it still shows
    // the text and the version, but no button, and the back key does not close it. In this table
    // the back key works for type 0 alone, so the visible close button of type 3 does not imply
    // it.
    for (const Case& c :
         {Case{0, true, false, false, false, false, true}, Case{1, false, true, false, true, true, false},
          Case{2, false, true, true, false, false, false}, Case{3, true, true, true, false, false, false},
          Case{7, false, false, false, false, false, false}}) {
        SCOPED_TRACE(c.type);
        neighbours.ShowNotice("server says", c.type);
        RunFrames(1);
        UI_Notice_Popup* p = Popup();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Text_TMP_Body->text(), "server says");
        EXPECT_EQ(Shown(p->Btn_Close), c.close);
        EXPECT_EQ(Shown(p->Bg_Update), c.art);
        EXPECT_EQ(Shown(p->Btn_Confirm), c.confirm);
        EXPECT_EQ(Shown(p->Btn_Refresh), c.refresh);
        EXPECT_EQ(Shown(p->Text_UID), c.uid);
        // The copy button goes with the id: both are shown or neither is.
        EXPECT_EQ(Shown(p->Btn_Copy), c.uid);
        EXPECT_EQ(p->Text_Version->text(), gm->AppVersion());
        if (c.uid) {
            EXPECT_EQ(p->Text_UID->text(), "uuid-7");
        }
        BackKeyControl::GetInstance()->removeMostTopUIWindow();
        RunFrames(1);
        // Compares two truth values, so the case fails both when the pop-up wrongly stays and when
        // it wrongly goes.
        EXPECT_EQ(Popup() == nullptr, c.backKeyCloses);
        CloseAll();
    }
}

TEST_F(NoticePopupTest, ConfirmAsksForAnUpdateAndCloseRemovesThePopUp) {
    neighbours.ShowNotice("new version", 3);
    RunFrames(1);
    UI_Notice_Popup* p = Popup();
    ASSERT_TRUE(p && p->Btn_Confirm && p->Btn_Close);
    p->Btn_Confirm->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(sdk->CallCount("checkUpdate"), 1u);
    ASSERT_EQ(Popup(), p) << "confirm leaves the pop-up open";
    // Raised first so that the close handler's reset to false can be seen; it is checked before a
    // frame runs, so the handler must do it at once.
    gm->IsClickResponse = true;
    p->Btn_Close->onClick().Invoke();
    EXPECT_FALSE(gm->IsClickResponse);
    RunFrames(1);
    EXPECT_EQ(Popup(), nullptr);

    // Type 2 without a text shows the update text of the tables.
    neighbours.ShowNotice("", 2);
    RunFrames(1);
    ASSERT_NE(Popup(), nullptr);
    // Compared with the table entry and then with empty, because two empty texts would also be
    // equal.
    EXPECT_EQ(Popup()->Text_TMP_Body->text(), Model().GetShowText(45));
    EXPECT_FALSE(Popup()->Text_TMP_Body->text().empty());
}

TEST_F(NoticePopupTest, TheRefreshDoesNothingAndTheIdIsCopied) {
    GameManager::SetLoginUuid("uuid-8");
    neighbours.ShowNotice("blocked", 1);
    RunFrames(1);
    UI_Notice_Popup* p = Popup();
    ASSERT_TRUE(p && p->Btn_Refresh && p->Btn_Copy);
    p->Btn_Refresh->onClick().Invoke();
    RunFrames(1);
    // The same pointer, not just some pop-up: a refresh that closed and reopened the window would
    // fail.
    ASSERT_EQ(Popup(), p);
    p->Btn_Copy->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(engine::Application::clipboard(), "uuid-8");
    EXPECT_TRUE(Window("UI_Tips_Common"));
}

// The controller's account messages: a text that cannot be closed, with the account's id when given.
TEST_F(NoticePopupTest, AnAccountMessageCannotBeClosedAndShowsItsId) {
    // Without an id the id text and the copy button stay hidden; with "ban-42" both appear.
    // Neither message can be closed by the back key.
    for (const std::string id : {"", "ban-42"}) {
        SCOPED_TRACE(id);
        neighbours.ShowNoticePopup("disabled", false, id);
        RunFrames(1);
        UI_Notice_Popup* p = Popup();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Text_TMP_Body->text(), "disabled");
        EXPECT_FALSE(Shown(p->Btn_Close));
        EXPECT_FALSE(Shown(p->Bg_Update));
        EXPECT_EQ(Shown(p->Text_UID), !id.empty());
        EXPECT_EQ(Shown(p->Btn_Copy), !id.empty());
        if (!id.empty()) {
            EXPECT_EQ(p->Text_UID->text(), id);
        }
        BackKeyControl::GetInstance()->removeMostTopUIWindow();
        RunFrames(1);
        EXPECT_NE(Popup(), nullptr);
        CloseAll();
    }
    // The same call with the closable flag set brings back both the close button and the back key.
    neighbours.ShowNoticePopup("busy", true, "");
    RunFrames(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown(Popup()->Btn_Close));
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(1);
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace game
