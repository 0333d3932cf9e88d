#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "screens/battle/UI_CollectItem.h"
#include "tests/support/ScreensTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using UI_CollectItemTest = testsupport::ScreensTest;

// How a gain is split into icons: the last icon carries the remainder; nothing flies for 0.
TEST_F(UI_CollectItemTest, GainsSplitIntoIconsByType) {
    struct Case {
        ItemType type;
        int count;
        int icons, each, rest;
    };
    const Case cases[] = {
        {ItemType::eGold, 10, 1, 10, 0},  {ItemType::eGold, 11, 5, 2, 1},      {ItemType::eGold, 500, 5, 100, 0},
        {ItemType::eGold, 501, 6, 83, 3}, {ItemType::eGold, 2501, 25, 100, 1}, {ItemType::eDiamond, 30, 25, 1, 5},
        {ItemType::eDiamond, 0, 0, 0, 0}, {ItemType::eExp, 45, 20, 2, 5},      {ItemType::ePower, 5, 5, 1, 0},
    };
    for (const Case& c : cases) {
        const UI_CollectItem::Burst b = UI_CollectItem::Split(c.type, c.count);
        EXPECT_EQ(b.icons, c.icons) << static_cast<int>(c.type) << " x" << c.count;
        EXPECT_EQ(b.each, c.each) << static_cast<int>(c.type) << " x" << c.count;
        EXPECT_EQ(b.rest, c.rest) << static_cast<int>(c.type) << " x" << c.count;
    }
}

// A missing template would leave its effect silently out.
TEST_F(UI_CollectItemTest, EveryTemplateAndNodeTheBattleScreensFlyIsPackaged) {
    GameProtoObjectsManager::InitWhenEngineStart();
    for (const char* name : {"FlyCoin", "FlyDiamond", "FlyPower", "FlyExp", "randSkillParticle", "WaveBgParticle",
                             "SkillFly", "Item_Tutorial"})
        EXPECT_NE(gm->GetProtoTypeObject(name), nullptr) << name;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Scene_Game"));
    RunFrames(1);
    EXPECT_NE(gm->GetRegisterGameObject("UIShowNodeTest"), nullptr);
}

// The gain is credited when the window is given it; the icons play the pending display out, and without the top
// copy the window goes 2 s after it opened.
TEST_F(UI_CollectItemTest, GrantsAtOnceAndClosesAfterTwoSeconds) {
    const int gold = Model().GoldCount();
    gm->ShowItemCollectEffect(ItemType::eGold, 501, false, true, "");
    EXPECT_EQ(Model().GoldCount(), gold + 501) << "granted before any icon flies";
    ASSERT_TRUE(Window("UI_CollectItem"));
    EXPECT_EQ(Model().ItemChangeDict()[ItemType::eGold], 501);
    RunSeconds(1.9);
    EXPECT_TRUE(Window("UI_CollectItem"));
    EXPECT_EQ(Model().ItemChangeDict()[ItemType::eGold], 0) << "every icon has arrived";
    RunSeconds(0.3);
    EXPECT_FALSE(Window("UI_CollectItem"));
    EXPECT_EQ(Model().GoldCount(), gold + 501);
}

// With the top copy the bar slides down by its height (and the notch) in 0.4 s, the icons leave once it is down,
// and it slides back up before the window goes; every icon goes back to its pool on arrival.
TEST_F(UI_CollectItemTest, TheTopCopySlidesInAndOutAndTheIconsArePooled) {
    GameProtoObjectsManager::InitWhenEngineStart();
    gm->mNotchAdaptY_ = 10;
    gm->ShowItemCollectEffect(ItemType::eGold, 500, true, true, "");
    auto* window = UI_Manager::GetInstance()->GetWindow<UI_CollectItem>("UI_CollectItem");
    ASSERT_NE(window, nullptr);
    engine::Transform* bg = window->transform()->Find("Background");
    ASSERT_NE(bg, nullptr);
    const float designed = bg->localPosition().y;
    RunFrames(1);
    EXPECT_FLOAT_EQ(window->BackgroundHeight(), 140);
    EXPECT_TRUE(bg->gameObject()->activeSelf());
    EXPECT_TRUE(window->FlyingIcons().empty()) << "the burst waits for the bar";
    RunSeconds(0.45);
    EXPECT_NEAR(bg->localPosition().y, designed - 150, 1.0f);
    const std::vector<engine::Ref<engine::GameObject>> icons = window->FlyingIcons();
    EXPECT_EQ(icons.size(), 5u);
    RunSeconds(1.7);
    EXPECT_TRUE(window->FlyingIcons().empty());
    for (const auto& icon : icons) {
        ASSERT_TRUE(icon) << "pooled, not destroyed";
        EXPECT_FALSE(icon->activeSelf());
    }
    ASSERT_TRUE(Window("UI_CollectItem"));
    RunSeconds(0.5);
    EXPECT_TRUE(Window("UI_CollectItem")) << "the bar slides back up first";
    RunSeconds(0.3);
    EXPECT_FALSE(Window("UI_CollectItem"));
}

}  // namespace
}  // namespace game
