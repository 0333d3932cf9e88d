#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/menu/UI_MainMenu2.h"
#include "screens/menu/UI_Main_SkillEquip_Unlock.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kNoModule = -1;

class ModuleUnlockTest : public testsupport::ScreensTest {
protected:
    // Opened as the menu's queue opens it: module and target set before the first frame.
    UI_Main_SkillEquip_Unlock* Open(int module, bool tappable) {
        engine::GameObject* go = gm->CreatePopUp("UI_Main_SkillEquip_Unlock");
        auto* w = go ? go->GetComponent<UI_Main_SkillEquip_Unlock>() : nullptr;
        if (!w) return nullptr;
        if (module != kNoModule) w->setUnlockModule(module);
        w->SetFlyPos({300, 400, 0});
        if (tappable) w->Panel->gameObject()->AddComponent<engine::Button>();
        RunFrames(1);
        return w;
    }
    static bool Exists() { return Window("UI_Main_SkillEquip_Unlock"); }
};

// The automatic flight of a module ends 3.8 s after the first frame, the icon at its target; without a module
// the pop-up closes at 3 s. The tap flight ends 3 s after the tap (1 s without a module), and a second tap
// changes nothing.
TEST_F(ModuleUnlockTest, FlightsEndOnTime) {
    struct Case {
        int module;
        bool tap;
        double end;
    };
    for (const Case& c :
         {Case{2, false, 3.8}, Case{kNoModule, false, 3.0}, Case{2, true, 3.0}, Case{kNoModule, true, 1.0}}) {
        UI_Main_SkillEquip_Unlock* w = Open(c.module, c.tap);
        ASSERT_NE(w, nullptr);
        if (c.tap) {
            RunSeconds(2);  // nothing flies before the tap
            ASSERT_TRUE(Exists());
            w->Panel->GetComponent<engine::Button>()->Press();
            RunSeconds(0.5);
            w->Panel->GetComponent<engine::Button>()->Press();
        }
        RunSeconds(c.end - (c.tap ? 0.5 : 0) - 0.1);
        EXPECT_TRUE(Exists()) << c.module << " " << c.tap;
        engine::Ref<engine::GameObject> icon = w->mCurrentUnlockModule;
        RunSeconds(0.2);
        EXPECT_FALSE(Exists()) << c.module << " " << c.tap;
        if (c.module != kNoModule) {
            EXPECT_FALSE(icon);  // went with the window
        }
    }
}

// The second skill slot shows the first one's icon with the second text; an unknown module selects nothing.
TEST_F(ModuleUnlockTest, ModulesPickTheirIconAndText) {
    UI_Main_SkillEquip_Unlock* w = Open(1, false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mCurrentUnlockModule.get(), w->SkillEquip_Unlock.get());
    EXPECT_EQ(w->mCurrentText.get(), w->Text_Unlock_Tip2->gameObject());
    EXPECT_TRUE(w->SkillEquip_Unlock->activeSelf());
    EXPECT_TRUE(w->Text_Unlock_Tip2->gameObject()->activeSelf());
    EXPECT_FALSE(w->Text_Unlock_Tip1->gameObject()->activeSelf());
    w->setUnlockModule(11);
    EXPECT_EQ(w->mCurrentUnlockModule.get(), w->StageHard_Unlock.get());
    w->setUnlockModule(12);
    EXPECT_FALSE(w->mCurrentUnlockModule);
    EXPECT_FALSE(w->mCurrentText);
}

// The second main menu's start button leads to battle once.
TEST_F(ModuleUnlockTest, SecondMenuStartsOnce) {
    auto* menu = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_MainMenu2>(
        "UI_MainMenu2", "Common", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(menu, nullptr);
    RunFrames(1);
    menu->Btn_StartGame->Press();
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
    EXPECT_FALSE(menu->Btn_StartGame->enabled());
    menu->DragPlane({30, 0});
    EXPECT_NEAR(menu->RI_HeroModelView->transform()->localEulerAngles().y, 330, 1e-3);
}

}  // namespace
}  // namespace game
