// The whole packaged road to the menu after stage 2, whose last boss leaves a timed chest on the first clear: the
// results put it into the first chest slot, and on the shop page it is unlocked, a second chest is queued behind
// it with the battle pass, it is finished for diamonds (the queued one starts) and opened.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/TimeLimitBox.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "screens/chests/ChestSlotsSAComponent.h"
#include "screens/chests/UI_OpenTimeLimitBox.h"
#include "screens/chests/UI_UnlockChest.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/road/RoadLog.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using game::TimeLimitBoxState;

// Back on the play page after the road's second battle.
bool BackFromStageTwo(const game::RoadLog& road) {
    const auto& s = road.screens();
    return std::count(s.begin(), s.end(), std::string("results")) >= 2 && s.back() == "play page";
}

class TimedChestRoadTest : public apptest::RoadTest {
protected:
    static engine::GameObject* SlotButton(game::ChestSlotsSAComponent& slots, int slot, const char* kind) {
        engine::Transform* t = slots.transform()->Find("Slot" + std::to_string(slot) + "/" + kind);
        return t && t->gameObject()->activeSelf() ? t->gameObject() : nullptr;
    }
    static void Tap(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->onClick().Invoke();
        apptest::StepFrames(3);
    }
    static void Click(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick().Invoke();
        apptest::StepFrames(3);
    }
    static game::UI_UnlockChest* Chooser() {
        return game::UI_Manager::GetInstance()->GetWindow<game::UI_UnlockChest>(game::UI_UnlockChest::kName);
    }
};

TEST_F(TimedChestRoadTest, AChestEarnedOnTheRoadIsStoredUnlockedQueuedBehindFinishedAndOpened) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::StartWholeRoad(road));
    apptest::StepRoad(road, BackFromStageTwo, 60 * 600);
    ASSERT_TRUE(BackFromStageTwo(road));
    engine::InputScript::Parse("", "the road after stage 2");  // the test plays from here
    game::GameManager& gm = *game::LiveGameManager();
    game::GameRunningData& m = *gm.GetRunningData();

    // Earned and stored: the first clear's chest is in slot 0, the battle's list is empty.
    auto& boxes = m.GetTimeLimitBoxDic();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(boxes.count(0));
    EXPECT_EQ(boxes.at(0).mIndex_, 0);
    EXPECT_EQ(boxes.at(0).mState_, TimeLimitBoxState::eLocked);
    EXPECT_TRUE(m.GetBattleTimeLimitBox().empty());

    auto* menu = game::UI_Manager::GetInstance()->GetWindow<game::UI_MainMenu>("UI_MainMenu");
    ASSERT_TRUE(menu && menu->PageView());
    menu->PageView()->SetCurrentPage(0);
    apptest::StepFrames(30);
    auto* slots = engine::Object::FindObjectOfType<game::ChestSlotsSAComponent>();
    ASSERT_NE(slots, nullptr);

    // Unlocked through the chooser's plain panel.
    Tap(SlotButton(*slots, 0, "Btn_Chest_Unlock"));
    ASSERT_TRUE(Chooser() && Chooser()->Chest_Unlock);
    Click(Chooser()->Chest_Unlock->Btn_Unlock);
    EXPECT_EQ(boxes.at(0).mState_, TimeLimitBoxState::eTiming);
    EXPECT_TRUE(gm.mTimeLimitBoxTipsTag_);

    // With the pass, a second chest is queued behind it.
    m.mHasPassToken_ = true;
    m.AddTimeLimitBoxToStorage(1);
    apptest::StepFrames(3);
    Tap(SlotButton(*slots, 1, "Btn_Chest_Unlock"));
    ASSERT_TRUE(Chooser() && Chooser()->Chest_Queue);
    Click(Chooser()->Chest_Queue->Btn_Queue);
    EXPECT_TRUE(boxes.at(1).mQueueTag_);
    game::UI_Manager::GetInstance()->RemoveWindowByName("PopUp", game::UI_UnlockChest::kName, true);
    apptest::StepFrames(3);

    // Finished now for diamonds: it is ready, and the queued chest starts.
    Tap(SlotButton(*slots, 0, "Btn_Chest_Unlocking"));
    ASSERT_TRUE(Chooser() && Chooser()->Chest_UnlockNow);
    const int price = Chooser()->Chest_UnlockNow->mOpenCost;
    const int diamonds = m.DiamondCount();
    ASSERT_GT(price, 0);
    Click(Chooser()->Chest_UnlockNow->Btn_UnlockNow);
    EXPECT_EQ(m.DiamondCount(), diamonds - price);
    EXPECT_EQ(boxes.at(0).mState_, TimeLimitBoxState::eReadyOpen);
    EXPECT_EQ(boxes.at(1).mState_, TimeLimitBoxState::eTiming);
    EXPECT_FALSE(boxes.at(1).mQueueTag_);

    // Opened from its slot: the gold and a piece of equipment come as it leaves.
    const int gold = m.GoldCount();
    const std::size_t pieces = m.GetAllEquipmentList().size();
    apptest::StepFrames(30);
    Tap(SlotButton(*slots, 0, "Btn_Chest_Unlocked"));
    EXPECT_FALSE(boxes.count(0));
    EXPECT_GT(m.GoldCount(), gold);
    EXPECT_EQ(m.GetAllEquipmentList().size(), pieces + 1);
    auto* open =
        game::UI_Manager::GetInstance()->GetWindow<game::UI_OpenTimeLimitBox>(game::UI_OpenTimeLimitBox::kName);
    ASSERT_NE(open, nullptr);
    apptest::StepFrames(60 * 3);
    open->OnTap();
    apptest::StepFrames(60);
    ASSERT_TRUE(open->CanClose());
    open->OnTap();
    apptest::StepFrames(3);
    EXPECT_NE(game::UI_Manager::GetInstance()->GetWindow<game::UI_GotItem>("UI_GotItem"), nullptr);
    engine::Runtime::Quit();
}

}  // namespace
