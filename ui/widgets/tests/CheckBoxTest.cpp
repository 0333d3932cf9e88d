/*
 * Checks the check box alone, in a group, and drawn by a skeleton instead of a sprite. MakeBox
 * wires a box to an image and to a listener that adds lines such as "A on" to `events`, so tests
 * can judge the look and the events apart, and also the order of events across boxes. Group tests
 * differ in whether the group allows switching off, which decides if checking one box unchecks the
 * others. Taps and presses call the box's pointer handlers directly.
 */
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/UI_CheckBox.h"
#include "ui/widgets/UI_CheckBoxGroup.h"

#include <gtest/gtest.h>

namespace {

using game::UI_CheckBox;
using game::UI_CheckBoxGroup;

class CheckBoxTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Both sprites have the same size and are told apart by pointer alone.
        checkedSprite = engine::Sprite::Create({}, engine::Rect(0, 0, 8, 8));
        uncheckedSprite = engine::Sprite::Create({}, engine::Rect(0, 0, 8, 8));
    }
    // A box drawn by sprite, made inactive so its fields are set before it wakes.
    UI_CheckBox* MakeBox(const std::string& name, bool checked, UI_CheckBoxGroup* group = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, nullptr, true);
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        auto* box = go->AddComponent<UI_CheckBox>();
        box->SetTargetGraphic(image);
        box->m_checkedSprite = checkedSprite;
        box->m_unCheckedSprite = uncheckedSprite;
        box->m_IsChecked = checked;
        box->m_Group = group;
        // Added before the box wakes, so an event fired while waking would be logged too. The name
        // is captured by value because the listener outlives this call.
        box->onValueChanged.AddListener([this, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
        go->SetActive(true);
        return box;
    }
    UI_CheckBoxGroup* MakeGroup(bool allowSwitchOff) {
        auto* g = Make("Group")->AddComponent<UI_CheckBoxGroup>();
        g->m_AllowSwitchOff = allowSwitchOff;
        return g;
    }
    // Works only for boxes whose target graphic is an Image, as MakeBox sets it up.
    static engine::Sprite* Shown(UI_CheckBox* box) {
        return dynamic_cast<engine::Image*>(box->targetGraphic())->sprite().get();
    }
    static void Tap(UI_CheckBox* box,
                    engine::PointerEventData::InputButton button = engine::PointerEventData::InputButton::Left) {
        engine::PointerEventData e;
        e.button = button;
        box->OnPointerClick(e);
    }

    engine::Ref<engine::Sprite> checkedSprite, uncheckedSprite;
    std::vector<std::string> events;
};

TEST_F(CheckBoxTest, TheSameValueDoesNothingAndRefreshOnlyRedraws) {
    UI_CheckBox* box = MakeBox("A", true);
    EXPECT_EQ(Shown(box), checkedSprite.get());
    // Taking the sprite away by hand makes a redraw visible: setting the same value leaves the
    // image empty, while Refresh puts the checked sprite back. Neither may fire an event.
    dynamic_cast<engine::Image*>(box->targetGraphic())->SetSprite(nullptr);
    box->SetIsChecked(true);
    EXPECT_EQ(Shown(box), nullptr);
    EXPECT_TRUE(events.empty());
    box->Refresh();
    EXPECT_EQ(Shown(box), checkedSprite.get());
    EXPECT_TRUE(events.empty());
    // Only the left button toggles, so the box is still checked after this tap and the next one
    // turns it off.
    Tap(box, engine::PointerEventData::InputButton::Right);
    EXPECT_TRUE(box->isChecked());
    Tap(box);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(Shown(box), uncheckedSprite.get());
    EXPECT_EQ(events, (std::vector<std::string>{"A off"}));
}

TEST_F(CheckBoxTest, AGroupWithoutSwitchOffKeepsOneChecked) {
    UI_CheckBoxGroup* group = MakeGroup(false);
    UI_CheckBox* a = MakeBox("A", true, group);
    UI_CheckBox* b = MakeBox("B", false, group);
    events.clear();
    b->SetIsChecked(true);
    // The order matters to listeners: the old box reports off before the new one reports on, so
    // two boxes are never reported on together.
    EXPECT_EQ(events, (std::vector<std::string>{"A off", "B on"}));
    Tap(b);  // a checked member cannot be tapped off
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<UI_CheckBox*>{b}));
    // Clearing the whole group gets past the rule that a checked member cannot be tapped off.
    group->SetAllTogglesOff();
    EXPECT_FALSE(a->isChecked() || b->isChecked());
    // The group's setting must read the same after the clearing as before it.
    EXPECT_FALSE(group->allowSwitchOff());
}

// Allowing switch-off also lifts the one-at-a-time rule: checking B leaves A checked.
TEST_F(CheckBoxTest, AGroupWithSwitchOffLeavesTheOthersAlone) {
    UI_CheckBoxGroup* group = MakeGroup(true);
    UI_CheckBox* a = MakeBox("A", true, group);
    UI_CheckBox* b = MakeBox("B", false, group);
    b->SetIsChecked(true);
    EXPECT_TRUE(a->isChecked() && b->isChecked());
}

TEST_F(CheckBoxTest, ABoxWakingCheckedInAGroupUnchecksTheOthersWithoutAnEventOfItsOwn) {
    UI_CheckBoxGroup* group = MakeGroup(false);
    UI_CheckBox* a = MakeBox("A", true, group);
    events.clear();
    // B wakes with its checked field already set. The group still keeps one box checked, so A goes
    // off with an event, while B, whose value did not change, reports nothing.
    UI_CheckBox* b = MakeBox("B", true, group);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(events, (std::vector<std::string>{"A off"}));
    b->gameObject()->SetActive(false);  // a disabled box leaves the group
    EXPECT_FALSE(group->IsCheckBoxRegisted(b));
    // B is out of the group by now, so checking A no longer reaches it and B keeps its value.
    a->SetIsChecked(true);
    EXPECT_TRUE(b->isChecked());
}

TEST_F(CheckBoxTest, SkeletonStateAndThePressTween) {
    UI_CheckBox* box = MakeBox("S", false);
    box->m_CheckBoxShowType = UI_CheckBox::CheckBoxShowType::eSkelo;
    // The show type was changed after the box woke, so the skeleton object is built by this
    // explicit call.
    box->GenerateByShowType();
    ASSERT_TRUE(box->m_SkeletonGraphic);
    EXPECT_EQ(box->prototypeObjectTransform()->name(), "CheckBoxSkelo");
    box->SetIsChecked(true);  // no data asset: the state changes, the look does not
    EXPECT_EQ(events, (std::vector<std::string>{"S on"}));
    EXPECT_FALSE(box->m_SkeletonGraphic->IsInitialized());

    auto* asset = engine::DataAsset::CreateInstance<engine::SkeletonDataAsset>();
    asset->animations = {{"on_idle", 1.0f}, {"off_idle", 1.0f}};
    asset->skins = {"lit", "dim"};
    box->m_SkeletonDataAsset = asset;
    box->m_SkeloCheckedSkinName = "lit";
    box->m_SkeloCheckedAnimationName = "on_idle";
    box->m_useSkeloAdvanceOptions = true;
    box->m_CheckedSkeloOptions.m_Loop = false;
    box->m_CheckedSkeloOptions.m_TimeScale = 2;
    // The box is still checked from the step above, so a plain redraw must pick the checked skin,
    // animation and options, now that there is an asset to draw.
    box->Refresh();
    EXPECT_EQ(box->m_SkeletonGraphic->skeleton()->skin(), "lit");
    const engine::TrackEntry* track = box->m_SkeletonGraphic->animationState()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animationName(), "on_idle");
    EXPECT_FALSE(track->loop);
    EXPECT_EQ(box->m_SkeletonGraphic->timeScale, 2);

    engine::PointerEventData e;
    box->OnPointerDown(e);
    // Long enough for the press tween to end at 0.8; the release then has to bring the scale back
    // to 1. The scale is an interpolated float, hence the tolerance.
    RunSeconds(0.35);
    EXPECT_NEAR(box->transform()->localScale().x, 0.8f, 1e-4f);
    box->OnPointerUp(e);
    RunSeconds(0.35);
    EXPECT_NEAR(box->transform()->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
