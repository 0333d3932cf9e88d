/*
 * These tests drive the shop page's chest slots from the outside: they add chests to the model,
 * move the test clock, press the real buttons and then compare model state, open windows and
 * currency. Two tests skip the slots and check the label, price and gold range arithmetic that the
 * slots use. The page is built once in SetUp over emptied chest lists, so a test fills storage
 * afterwards and runs a frame before it looks for buttons. Time passes in two steps, first SetNow
 * for the clock and then running frames so that the screens notice it.
 */
#include "model/items/ItemData.h"
#include "screens/chests/Btn_Chest_UnlockingSAComponent.h"
#include "screens/chests/ChestSlot.h"
#include "screens/chests/ChestSlotsSAComponent.h"
#include "screens/chests/UI_OpenTimeLimitBox.h"
#include "screens/chests/UI_Tips_ChestSlotFilled.h"
#include "screens/chests/UI_UnlockChest.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

// Shared setup and lookups for the slot tests. The raw pointers belong to the page's object tree
// and are looked up again for each test.
class ChestSlotsTest : public testsupport::ShopFixture {
protected:
    // The chest lists are emptied before the page is made, so it starts with four empty slots. The
    // tips tag is set so that chests behave as they do after the tutorial; the life test turns it
    // off again. Without a pass token the chooser offers no queue unless a test grants one. The
    // null check must come before front(), which needs the page's slots component to exist.
    void SetUp() override {
        ShopFixture::SetUp();
        gm->mTimeLimitBoxTipsTag_ = true;
        Model().GetTimeLimitBoxDic().clear();
        Model().GetEmailTimeBoxList().clear();
        Model().mHasPassToken_ = false;
        page = MakePage();
        ASSERT_NE(page, nullptr);
        slots = engine::Object::FindObjectsOfType<ChestSlotsSAComponent>().front();
    }
    // A slot shows its state by which of its children is active, so a null result means either
    // that the child is missing or that the slot is in another state. Only the child's own active
    // flag is read, not those of its parents.
    engine::GameObject* Button(int slot, const char* kind) {
        engine::Transform* t = slots->transform()->Find("Slot" + std::to_string(slot) + "/" + kind);
        return t && t->gameObject()->activeSelf() ? t->gameObject() : nullptr;
    }
    template <class B>
    B* ButtonOf(int slot, const char* kind) {
        engine::GameObject* b = Button(slot, kind);
        return b ? b->GetComponent<B>() : nullptr;
    }
    // Works for a running chest as well as a locked one: it tries the locked button first, then
    // the counting one. A slot showing neither gives null without a click. Two frames are run so
    // that the chooser is open before it is looked up.
    UI_UnlockChest* TapLocked(int slot) {
        auto* button = Button(slot, "Btn_Chest_Unlock");
        if (!button) button = Button(slot, "Btn_Chest_Unlocking");
        if (!button) return nullptr;
        button->GetComponent<engine::Button>()->onClick().Invoke();
        RunFrames(2);
        return UI_Manager::GetInstance()->GetWindow<UI_UnlockChest>(UI_UnlockChest::kName);
    }
    static bool Active(const engine::Behaviour* panel) { return panel && panel->gameObject()->activeSelf(); }
    // Uses at(), so asking for a slot without a chest throws instead of creating an empty entry.
    const TimeLimitBox& Box(int slot) { return Model().GetTimeLimitBoxDic().at(slot); }
    // Sets the exact balance by spending whatever is there and then adding n. For zero the add is
    // skipped.
    void SetDiamonds(int n) {
        Model().ConsumeStorageItem(ItemType::eDiamond, Model().DiamondCount(), true, "");
        if (n > 0) Model().AddItemToStorage(ItemType::eDiamond, n, true);
    }

    Page_ShopSAComponent* page = nullptr;
    ChestSlotsSAComponent* slots = nullptr;
};

TEST_F(ChestSlotsTest, DurationLabelsAndFinishNowPrices) {
    struct Duration {
        int seconds;
        ChestSlot::DurationUnit unit;
        int value;
    };
    // The largest unit that divides the time evenly is expected: 7200 seconds are 2 whole hours,
    // but 5400 are one and a half hours and so become 90 minutes.
    const Duration durations[] = {{7200, ChestSlot::DurationUnit::Hours, 2},
                                  {5400, ChestSlot::DurationUnit::Minutes, 90},
                                  {45, ChestSlot::DurationUnit::Seconds, 45},
                                  {600, ChestSlot::DurationUnit::Minutes, 10}};
    for (const Duration& d : durations) {
        const auto got = ChestSlot::DurationOf(d.seconds);
        EXPECT_EQ(got.unit, d.unit) << d.seconds;
        EXPECT_EQ(got.value, d.value) << d.seconds;
    }
    // Each started block of 600 seconds costs the per-block price, here 5. 600 seconds are one
    // block and cost 5, while 601 start a second one and cost 10; a single second still pays for a
    // whole block.
    const std::pair<int, int> prices[] = {{601, 10}, {600, 5}, {1, 5}};
    for (const auto& [left, price] : prices) EXPECT_EQ(ChestSlot::FinishNowPrice(left, 5), price) << left;
}

// A common chest at rank 0 with base 100, increase 50 and spread 10 shows 140-160 and can grant either end.
TEST_F(ChestSlotsTest, TheCommonChestsGoldRangeIncludesBothEnds) {
    TimeLimitBox box;
    box.Init(0);
    box.mBaseGoldCount_ = 100;
    box.mGoldCount_ = 50;
    box.mGoldFloatCount_ = 10;
    Model().mRankLevel_ = 0;
    EXPECT_EQ(ChestSlot::RewardRangeText(box, 0), "140-160");
    bool low = false;
    bool high = false;
    // The gold is drawn at random, so chests are opened until both ends have been seen, with 400
    // as the limit. If the 21 values from 140 to 160 are equally likely, missing one end in 400
    // draws is vanishingly rare. The range asserts run on each draw, so a value outside fails at
    // once.
    for (int i = 0; i < 400 && !(low && high); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Open");
        auto* open = go->AddComponent<UI_OpenTimeLimitBox>();
        open->InitWithData(box);
        ASSERT_FALSE(open->mGotDataList.empty());
        // The gold entry is expected to be the last one in the list of rewards.
        const int gold = open->mGotDataList.back()->mCount_();
        ASSERT_GE(gold, 140);
        ASSERT_LE(gold, 160);
        low = low || gold == 140;
        high = high || gold == 160;
        engine::Object::DestroyImmediate(go);
    }
    EXPECT_TRUE(low && high);
}

// A chest through its life: locked, unlocked with the plain panel, counted down, ready, opened and granted as it
// leaves its slot, the reveal shown, the rewards listed.
TEST_F(ChestSlotsTest, AChestIsUnlockedTimedAndOpenedAndGrantedAsItLeavesItsSlot) {
    // Puts the player before the tutorial's end. This has to happen before the chest is added,
    // since its short five second time depends on it.
    gm->mTimeLimitBoxTipsTag_ = false;
    Model().AddTimeLimitBoxToStorage(0);
    RunFrames(1);
    ASSERT_TRUE(Button(0, "Btn_Chest_Unlock"));
    EXPECT_EQ(Box(0).mCostTime_, 5);  // the first chest before the tutorial
    UI_UnlockChest* chooser = TapLocked(0);
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(Active(chooser->Chest_Unlock.get()));
    EXPECT_FALSE(Active(chooser->Chest_UnlockToken.get()));
    // Listening starts before the click, because the message is sent as a result of it. Heard
    // messages are stored as the group name, a colon and the argument, so one without an argument
    // ends in the colon.
    Listen(RefreshGroups::kChestBox_RemoveClickTips);
    Click(chooser->Chest_Unlock->Btn_Unlock);
    RunSeconds(1);
    EXPECT_TRUE(gm->mTimeLimitBoxTipsTag_);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "ChestBox_RemoveClickTips:"), heard.end());
    EXPECT_FALSE(Window(UI_UnlockChest::kName));
    EXPECT_EQ(Box(0).mState_, TimeLimitBoxState::eTiming);
    auto* unlocking = ButtonOf<Btn_Chest_UnlockingSAComponent>(0, "Btn_Chest_Unlocking");
    ASSERT_NE(unlocking, nullptr);
    ASSERT_TRUE(unlocking->Text_CountTime);
    EXPECT_FALSE(unlocking->Text_CountTime->text().empty());

    // The chest takes 5 seconds, so 6 is just past its end. The clock alone is not enough: a
    // little over a second of frames is run so that a once-a-second check has come round before
    // the state is read.
    SetNow(kNow + 6);
    RunSeconds(1.1);
    EXPECT_EQ(Box(0).mState_, TimeLimitBoxState::eReadyOpen);
    engine::GameObject* ready = Button(0, "Btn_Chest_Unlocked");
    ASSERT_TRUE(ready);
    // Taken before the tap, so that the grant can be told apart from gold the player already had.
    const int gold = Model().GoldCount();
    ready->GetComponent<engine::Button>()->onClick().Invoke();
    // Before the reveal has shown anything: the slot is empty and its gold in storage.
    EXPECT_TRUE(Model().GetTimeLimitBoxDic().empty());
    EXPECT_GT(Model().GoldCount(), gold);
    RunFrames(1);
    auto* open = UI_Manager::GetInstance()->GetWindow<UI_OpenTimeLimitBox>(UI_OpenTimeLimitBox::kName);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(Button(0, "Empty"));
    // The balance after the grant is kept to prove that neither the reveal nor the reward list
    // pays a second time.
    const int afterGrant = Model().GoldCount();
    RunSeconds(3);
    // Closing takes two taps. The window is still there after the first one, and CanClose must
    // hold before the second can dismiss it.
    open->OnTap();
    RunSeconds(1);
    ASSERT_TRUE(open->CanClose());
    open->OnTap();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_OpenTimeLimitBox::kName));
    auto* got = UI_Manager::GetInstance()->GetWindow<UI_GotItem>("UI_GotItem");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(Model().GoldCount(), afterGrant);  // the dialog only shows
}

// The pass's queue: the chooser of a second chest offers finishing at its full-time price or queueing; the mark
// moves to the last queued chest, which starts when the running one is done.
TEST_F(ChestSlotsTest, APassHolderQueuesAChestThatStartsWhenTheRunningOneEnds) {
    Model().mHasPassToken_ = true;
    for (int i = 0; i < 3; ++i) Model().AddTimeLimitBoxToStorage(0);
    Model().UnlockTimeLimitBox(0);
    RunFrames(1);
    // Half an hour into the first chest, so it is still running when the second is tapped. That is
    // what makes the chooser show its queue panel.
    SetNow(kNow + 1800);
    UI_UnlockChest* chooser = TapLocked(1);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(Active(chooser->Chest_Queue.get()));
    EXPECT_EQ(chooser->Chest_Queue->mOpenCost, ChestSlot::FinishNowPrice(Box(1).mCostTime_, Box(1).mCostDiamond_));
    EXPECT_TRUE(Shown(chooser->Chest_Queue->TokenHolder));
    Click(chooser->Chest_Queue->Btn_Queue);
    EXPECT_TRUE(Box(1).mQueueTag_);
    EXPECT_TRUE(Shown(chooser->Chest_Queue->TokenHolder_Queued));
    // Only one chest holds the queue mark. Queueing slot 2 takes it from slot 1, which is why slot
    // 1 is still locked at the end while slot 2 is counting down.
    Model().QueueTimeLimitBox(2);
    EXPECT_FALSE(Box(1).mQueueTag_);
    EXPECT_TRUE(Box(2).mQueueTag_);
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_UnlockChest::kName, true);
    RunFrames(2);

    SetNow(kNow + 3600);
    RunSeconds(1.1);
    EXPECT_EQ(Box(0).mState_, TimeLimitBoxState::eReadyOpen);
    EXPECT_EQ(Box(2).mState_, TimeLimitBoxState::eTiming);
    EXPECT_EQ(Box(1).mState_, TimeLimitBoxState::eLocked);
}

// Finishing now costs the started ten minutes left; too few diamonds change nothing.
TEST_F(ChestSlotsTest, FinishingNowCostsTheTimeLeftAndNeedsTheDiamonds) {
    Model().AddTimeLimitBoxToStorage(0);
    Model().UnlockTimeLimitBox(0);
    // Leaves 601 seconds on the clock, one more than a full ten minutes, so two blocks are charged
    // and the price is twice the chest's mCostDiamond_.
    SetNow(kNow + Box(0).mCostTime_ - 601);
    RunFrames(1);
    UI_UnlockChest* chooser = TapLocked(0);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(Active(chooser->Chest_UnlockNow.get()));
    const int price = ChestSlot::FinishNowPrice(601, Box(0).mCostDiamond_);
    EXPECT_EQ(chooser->Chest_UnlockNow->Text_TMP_GemNum->text(), std::to_string(price));
    // One diamond short is the closest failing case. The click must leave both the chest and the
    // balance alone, and the chooser stays open so that the same button can be pressed again with
    // the exact price, which brings the balance to zero.
    SetDiamonds(price - 1);
    Click(chooser->Chest_UnlockNow->Btn_UnlockNow);
    EXPECT_EQ(Box(0).mState_, TimeLimitBoxState::eTiming);
    EXPECT_EQ(Model().DiamondCount(), price - 1);
    SetDiamonds(price);
    Click(chooser->Chest_UnlockNow->Btn_UnlockNow);
    EXPECT_EQ(Box(0).mState_, TimeLimitBoxState::eReadyOpen);
    EXPECT_EQ(Model().DiamondCount(), 0);
    RunSeconds(1);
    EXPECT_FALSE(Window(UI_UnlockChest::kName));
}

// A fifth chest finds every slot taken: it goes to the mail list and the notice opens.
TEST_F(ChestSlotsTest, AChestWithEverySlotTakenOpensTheSlotsFullNotice) {
    // Four chests fill slots 0 to 3, and none may reach the mail list: the size of 1 checked below
    // counts only the fifth.
    for (int i = 0; i < 4; ++i) Model().AddTimeLimitBoxToStorage(1);
    RunFrames(1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Button(i, "Btn_Chest_Unlock")) << i;
    Model().AddTimeLimitBoxToStorage(1);
    RunSeconds(1);
    EXPECT_EQ(Model().GetEmailTimeBoxList().size(), 1u);
    auto* notice = UI_Manager::GetInstance()->GetWindow<UI_Tips_ChestSlotFilled>(UI_Tips_ChestSlotFilled::kName);
    ASSERT_NE(notice, nullptr);
    Listen(RefreshGroups::kPage_Play_CheckToBattle);
    // A reference that turns false once its object is destroyed. It shows that this very notice
    // went away, while the lookup by name at the end shows that no other one took its place.
    engine::Ref<engine::GameObject> first(notice->gameObject());
    Click(notice->Btn_Ok);
    RunSeconds(1);
    EXPECT_FALSE(first);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Page_Play_CheckToBattle:"), heard.end());
    EXPECT_FALSE(Window(UI_Tips_ChestSlotFilled::kName));
}

}  // namespace
}  // namespace game
