/*
 * Drives the plane selection window through its own buttons and toggles, then checks both what the
 * screen shows and what changed in the model. The tests prepare planes, products and balances
 * through the inherited helpers, open the window, and read back ownership, toasts, tracked events
 * and raised refresh groups. Selecting a plane redraws the labels and buttons from the model, so
 * tests that change a balance or a sale reselect the plane before reading them. Purchases in the
 * window's own currencies finish within the press, while a store purchase waits as a pending
 * payment until its result is delivered with the payload. Scroll arithmetic and event names are
 * checked without opening the window.
 */
#include "framework/Format.h"
#include "model/links/IUI_GetNewPlane.h"
#include "online/Payments.h"
#include "platform/engine/InputInjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "screens/hangar/Btn_PlaneItemSAComponent.h"
#include "screens/hangar/PlanePurchase.h"
#include "screens/hangar/UI_GetNewPlane.h"
#include "screens/hangar/UI_Plane_Upgrade.h"
#include "screens/hangar/UI_SelectPlane.h"
#include "screens/hangar/UI_TalentUpgraded.h"
#include "screens/hangar/tests/HangarScreensTest.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Passed as the status of a payment result; the purchase test expects the plane to be granted with
// it.
constexpr int kPaySuccess = 1;

class UI_SelectPlaneTest : public hangartest::HangarScreensTest {
protected:
    // Runs two frames after opening, so callers read a window that has settled. The result can be
    // null, which is why callers assert it before use.
    UI_SelectPlane* OpenScreen() {
        auto* screen = Open<UI_SelectPlane>(UI_SelectPlane::kName);
        RunFrames(2);
        return screen;
    }
    // Passes a failed open on as null instead of selecting on it, leaving the assertion to the
    // calling test.
    UI_SelectPlane* Showing(int index) {
        UI_SelectPlane* screen = OpenScreen();
        if (screen) screen->OnPlaneItemSelected(index);
        return screen;
    }
    // Counts tracked events, not open windows, so the number adds up over a test: two purchases in
    // one test read 2.
    int Celebrations() const { return TrackedCount("plane_unlocked"); }
};

TEST_F(UI_SelectPlaneTest, ScrollTargetKeepsTheButtonWhole) {
    struct Case {
        float itemY, contentY;
        // Empty when the button is already whole in the view and no scrolling is needed.
        std::optional<float> target;
    };
    // Buttons at -80 - 160 i; the view shows 376 units of the content from its top.
    const Case cases[] = {
        {-80, 0, std::nullopt},   // the first, shown
        {-400, 0, 104},           // the third's bottom edge is below the view: h/2 - y - v
        {-240, 0, std::nullopt},  // the second fits (its bottom at 320)
        {-80, 160, -0.0f},        // scrolled past the first: its top is above the view
        {-560, 200, 264},         // below again
        {-296, 0, std::nullopt},  // bottom edge exactly at the view's end
    };
    // The rows imply a button 160 high, so its edges lie 80 either side of itemY. For -400 the
    // bottom is at 480, and 480 - 376 gives 104. For -80 with the content at 160, the top edge is
    // at 0, so the target is 0; the float comparison treats -0 and 0 as equal.
    for (const auto& c : cases) {
        const auto got = UI_SelectPlane::ScrollTargetY(c.itemY, c.contentY);
        // Has to be an assertion that stops the test: the comparison below dereferences the
        // expected target whenever a result came back.
        ASSERT_EQ(got.has_value(), c.target.has_value()) << c.itemY << " " << c.contentY;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.target) << c.itemY << " " << c.contentY;
        }
    }
}

// 0 and 11 lie just outside the range on either side and must give a result that tests false, not
// a name.
TEST_F(UI_SelectPlaneTest, UnlockEventsNameThePlanesOneToTen) {
    EXPECT_EQ(PlanePurchase::UnlockEventName(1), "unlock_Comet");
    EXPECT_EQ(PlanePurchase::UnlockEventName(8), "unlock_Dark");
    EXPECT_EQ(PlanePurchase::UnlockEventName(10), "unclock_sacredbell");
    EXPECT_FALSE(PlanePurchase::UnlockEventName(0));
    EXPECT_FALSE(PlanePurchase::UnlockEventName(11));
}

TEST_F(UI_SelectPlaneTest, ListsEveryPlaneInSortOrderAndShowsTheFlownOne) {
    Plane(0).mGotTag_ = true;
    gm->mCurSelectedPlaneIndex_ = 0;
    // A repeated sort id: the second plane of it is left out, with a line, and its place stays empty.
    Plane(11).mSortID_ = 3;
    UI_SelectPlane* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // One fewer than the model's planes, because plane 11 lost its place to the plane already
    // holding sort id 3. The dictionary is keyed by plane index, not by sort id.
    EXPECT_EQ(screen->mAllPlaneItemDic.size(), Model().mAllPlaneDataDic_.size() - 1);
    EXPECT_EQ(screen->mAllPlaneItemDic.count(11), 0u);
    EXPECT_TRUE(log.Contains("share sort id 3"));
    // Compares addresses: the screen must hold the model's own plane object, not a copy that could
    // go stale.
    EXPECT_EQ(screen->curSelectedPlane.get(), &Plane(0));
    EXPECT_TRUE(Shown(screen->Text_PlaneSelected));
    EXPECT_FALSE(Shown(screen->Btn_Select));
    EXPECT_FALSE(Shown(screen->Btn_View));
    EXPECT_TRUE(Shown(screen->mAllPlaneItemDic.at(0)->Icon_Selected));
    EXPECT_FALSE(Shown(screen->mAllPlaneItemDic.at(1)->Icon_Selected));
    EXPECT_FALSE(Window("UI_MainMenu") && gm->GetRegisterGameObject("UI_MainMenu"));
    // Pressing another plane's button shows it; flying it moves the selection mark.
    Plane(2).mGotTag_ = true;
    // Goes through the item's toggle instead of calling OnPlaneItemSelected, so the link from the
    // button to the screen is tested too. Plane 2 became owned after the list was built, and the
    // selection still has to see that.
    screen->mAllPlaneItemDic.at(2)->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(screen->curSelectedPlane.get(), &Plane(2));
    ASSERT_TRUE(Shown(screen->Btn_Select));
    // Showing and flying are separate states: the toggle changed curSelectedPlane, and this press
    // is what moves mCurSelectedPlaneIndex_ from 0 to 2.
    screen->Btn_Select->onClick().Invoke();
    EXPECT_EQ(gm->mCurSelectedPlaneIndex_, 2);
    EXPECT_TRUE(Shown(screen->Text_PlaneSelected));
    EXPECT_TRUE(Shown(screen->mAllPlaneItemDic.at(2)->Icon_Selected));
    EXPECT_FALSE(Shown(screen->mAllPlaneItemDic.at(0)->Icon_Selected));
}

TEST_F(UI_SelectPlaneTest, APlaneForSaleShowsTheButtonOfItsUnlockType) {
    Product(6, 23);
    struct Case {
        Unlock type;
        // An amount for diamonds, gold and week coins, but for eBillingPoint the id of the store
        // product, here the 6 registered above.
        int cost;
        const char* button;  // none for the types without a purchase
    };
    const Case cases[] = {{Unlock::eNone, 0, nullptr},
                          {Unlock::eLevel, 0, nullptr},
                          {Unlock::eDiamond, 300, "Btn_GemBuy"},
                          {Unlock::eBillingPoint, 6, "Btn_PayBuy"},
                          {Unlock::eGold, 8000, "Btn_GoldBuy"},
                          {Unlock::eDaySign, 0, "Btn_DailyReward"},
                          {Unlock::eWeekRewardObj, 5, "Btn_AXCoin"}};
    UI_SelectPlane* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    for (const auto& c : cases) {
        // Plane 3 is put up for sale again for each row, so selecting the plane already on show
        // must still redraw its buttons.
        ForSale(3, c.type, c.cost);
        screen->OnPlaneItemSelected(3);
        EXPECT_TRUE(Shown(screen->Btn_View)) << static_cast<int>(c.type);
        EXPECT_FALSE(Shown(screen->Btn_Upgrade));
        const std::pair<const char*, engine::Ref<engine::Button>> buttons[] = {
            {"Btn_GemBuy", screen->Btn_GemBuy},
            {"Btn_PayBuy", screen->Btn_PayBuy},
            {"Btn_GoldBuy", screen->Btn_GoldBuy},
            {"Btn_DailyReward", screen->Btn_DailyReward},
            {"Btn_AXCoin", screen->Btn_AXCoin}};
        // All five buttons are checked for each row, so one left over from the previous type fails
        // as well. The null test comes first because a std::string must not be compared with a
        // null pointer.
        for (const auto& [name, button] : buttons)
            EXPECT_EQ(Shown(button), c.button && std::string(name) == c.button)
                << name << " for " << static_cast<int>(c.type);
    }
    ForSale(3, Unlock::eDiamond, 300);
    screen->OnPlaneItemSelected(3);
    EXPECT_EQ(screen->Text_TMP_Gem->text(), "300");
    ForSale(3, Unlock::eBillingPoint, 6);
    screen->OnPlaneItemSelected(3);
    // The price text comes from the product, not from the cost: the plane's 6 is shown as $1.99,
    // whereas the diamond cost of 300 is printed as it stands.
    EXPECT_EQ(screen->Text_TMP_Price->text(), "$1.99");
}

TEST_F(UI_SelectPlaneTest, WeekCoinsReadRedWhenShortAndGreenAtTheCost) {
    ForSale(4, Unlock::eWeekRewardObj, 5);
    // Listening starts before the window opens, so the single event expected at the end also shows
    // that opening and the refused press raised none.
    Listen(RefreshGroups::kUpdateEquipUI);
    UI_SelectPlane* screen = Showing(4);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Text_AXCoin_Own->text(), "0");
    EXPECT_EQ(screen->Text_AXCoin_Own->color(), engine::Color::red());
    EXPECT_EQ(screen->Text_AXCoin_Need->text(), "/5");
    // With 0 of 5 coins the press must end in a toast and leave the plane locked.
    screen->Btn_AXCoin->onClick().Invoke();
    EXPECT_FALSE(Plane(4).mGotTag_);
    EXPECT_EQ(Toast(), Model().GetShowText(77));

    // Exactly the cost, the lowest balance that turns the count green and lets the purchase
    // through; paying 5 then leaves 0.
    SetOwned(ItemType::eWeekCoin, 5);
    screen->OnPlaneItemSelected(4);
    EXPECT_EQ(screen->Text_AXCoin_Own->color(), engine::Color::green());
    screen->Btn_AXCoin->onClick().Invoke();
    EXPECT_TRUE(Plane(4).mGotTag_);
    EXPECT_EQ(Owned(ItemType::eWeekCoin), 0);
    EXPECT_EQ(Raised(RefreshGroups::kUpdateEquipUI), 1);
    // The buttons change over as part of the purchase, without the plane being selected again.
    EXPECT_FALSE(Shown(screen->Btn_AXCoin));
    EXPECT_TRUE(Shown(screen->Btn_Select));
    EXPECT_EQ(TrackedCount("unlock_MysticLavender"), 1);
}

TEST_F(UI_SelectPlaneTest, DiamondAndGoldPurchasesPayOnceAndCelebrateOnce) {
    ForSale(7, Unlock::eDiamond, 300);
    // One diamond short of the cost, so the refusal must leave all 299 in place.
    SetOwned(ItemType::eDiamond, 299);
    UI_SelectPlane* screen = Showing(7);
    ASSERT_NE(screen, nullptr);
    screen->Btn_GemBuy->onClick().Invoke();
    EXPECT_FALSE(Plane(7).mGotTag_);
    EXPECT_EQ(Model().DiamondCount(), 299);
    EXPECT_EQ(Toast(), Model().GetShowText(7));

    SetOwned(ItemType::eDiamond, 300);
    // Drops the calls recorded so far, so that a Sync() found below belongs to the purchase.
    calls.clear();
    screen->Btn_GemBuy->onClick().Invoke();
    screen->Btn_GemBuy->onClick().Invoke();  // the button is gone; a late second press buys nothing
    EXPECT_TRUE(Plane(7).mGotTag_);
    EXPECT_EQ(Model().DiamondCount(), 0);
    // At gives the size of the list when the call is not in it, so any other value means the
    // purchase was synced.
    EXPECT_NE(At("Sync()"), static_cast<long>(calls.size()));
    EXPECT_EQ(TrackedValue("unlock_plane_gems"), "value,300");
    EXPECT_EQ(TrackedCount("unlock_Missile"), 1);
    EXPECT_EQ(Celebrations(), 1);
    EXPECT_TRUE(Window(UI_GetNewPlane::kName));
    EXPECT_TRUE(Shown(screen->Btn_Upgrade));

    // A second purchase from the same window, this time in gold; the count of celebrations goes on
    // from 1 to 2.
    ForSale(3, Unlock::eGold, 8000);
    SetOwned(ItemType::eGold, 8000);
    screen->OnPlaneItemSelected(3);
    screen->Btn_GoldBuy->onClick().Invoke();
    EXPECT_TRUE(Plane(3).mGotTag_);
    EXPECT_EQ(Model().GoldCount(), 0);
    EXPECT_EQ(TrackedValue("unlock_plan_coins"), "value,8000");
    EXPECT_EQ(Celebrations(), 2);
}

// The celebration's background particle stands inside its window, so it goes down with the window: putting it back
// in the pool then would move an object being destroyed.
TEST_F(UI_SelectPlaneTest, TheCelebrationClosesWithItsParticle) {
    ForSale(7, Unlock::eDiamond, 300);
    SetOwned(ItemType::eDiamond, 300);
    UI_SelectPlane* screen = Showing(7);
    ASSERT_NE(screen, nullptr);
    screen->Btn_GemBuy->onClick().Invoke();
    // Lets the celebration get through its opening frames, so that it is closed in its running
    // state.
    RunFrames(2);
    auto* celebration = UI_Manager::GetInstance()->GetWindow<UI_GetNewPlane>(UI_GetNewPlane::kName);
    ASSERT_TRUE(celebration);
    // From here the log holds just what closing and tearing down the window write, which the error
    // count below relies on.
    log.Clear();
    ASSERT_TRUE(celebration->Btn_Close);
    celebration->Btn_Close->onClick().Invoke();
    // The teardown runs on after the press, so these frames must pass before the window and the
    // log are checked.
    RunFrames(3);
    EXPECT_FALSE(Window(UI_GetNewPlane::kName));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(UI_SelectPlaneTest, AStorePurchaseGrantsThePlaneItsPayloadNames) {
    Product(6, 23);
    Product(12, 16);
    ForSale(5, Unlock::eBillingPoint, 6);
    UI_SelectPlane* screen = Showing(5);
    ASSERT_NE(screen, nullptr);
    screen->Btn_PayBuy->onClick().Invoke();
    // The press must leave one pending payment and grant nothing; the plane changes hands when the
    // result comes in.
    ASSERT_EQ(gm->mPendingPayments_.size(), 1u);
    // Copies the entry out of the queue, so the payload stays usable after the result has been
    // handled.
    const auto [payId, payload] = gm->mPendingPayments_.front();
    EXPECT_EQ(payId, 6);
    EXPECT_FALSE(Plane(5).mGotTag_) << "nothing is granted before the result";

    // Another plane shown when the result arrives: the paid plane is still the one granted.
    Plane(2).mGotTag_ = true;
    screen->OnPlaneItemSelected(2);
    Payments::OnPaymentResultWithPayload(*gm, kPaySuccess, 6, payload);
    RunFrames(2);
    EXPECT_TRUE(Plane(5).mGotTag_);
    EXPECT_EQ(Celebrations(), 1);
    EXPECT_TRUE(Window(UI_GetNewPlane::kName));
    screen->OnPlaneItemSelected(5);
    EXPECT_FALSE(Shown(screen->Btn_PayBuy));
    EXPECT_TRUE(Shown(screen->Btn_Select));

    // A result of another charge type, and RefreshGroups::kSignedGotPlane for a plane not owned, change nothing here.
    ForSale(9, Unlock::eBillingPoint, 12);
    screen->OnPlaneItemSelected(9);
    // 12 is the product id of the plane on show, yet without a payload naming that plane it must
    // not be granted. The text x below is not a number and must be ignored too.
    UI_Manager::GetInstance()->InvokeRefreshEvent("12", RefreshGroups::kPaymentResultWithPayload);
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kSignedGotPlane);
    UI_Manager::GetInstance()->InvokeRefreshEvent("x", RefreshGroups::kPaymentResultWithPayload);
    EXPECT_FALSE(Plane(9).mGotTag_);
    EXPECT_TRUE(Shown(screen->Btn_PayBuy));
    EXPECT_EQ(Celebrations(), 1);
}

TEST_F(UI_SelectPlaneTest, BackButtonHidesTheSelectionStageAndTheBackKeyDoesNot) {
    Listen(RefreshGroups::kUpdateEquipUI_RefreshPlane);
    for (const bool byButton : {true, false}) {
        // Clears the events of the previous pass, so the single refresh expected below belongs to
        // this closing.
        events.clear();
        UI_SelectPlane* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        // On the second pass this also proves that opening the window brings the stage back, since
        // the button hid it on the first.
        ASSERT_TRUE(Holder("PlaneObj_select") && Holder("PlaneObj_select")->activeSelf());
        if (byButton)
            screen->Btn_Back->onClick().Invoke();
        else
            engine::InputInjector::PressKey(engine::KeyCode::Escape);
        RunFrames(2);
        EXPECT_FALSE(Window(UI_SelectPlane::kName));
        // Inactive after the button, still active after the key; the refresh event is raised once
        // either way.
        EXPECT_EQ(Holder("PlaneObj_select")->activeSelf(), !byButton);
        EXPECT_EQ(Raised(RefreshGroups::kUpdateEquipUI_RefreshPlane), 1);
    }
}

TEST_F(UI_SelectPlaneTest, UpgradeIsClosedBelowItsStageButViewAlwaysOpens) {
    // One below the required stage 5, the highest value at which upgrading is still closed.
    Model().mAchieveStage_ = 4;
    Plane(0).mGotTag_ = true;
    gm->mCurSelectedPlaneIndex_ = 0;
    UI_SelectPlane* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->Upgrade_Disable));
    Model().mAchieveStage_ = 5;  // decided once, when the window opened
    screen->Btn_Upgrade->onClick().Invoke();
    EXPECT_FALSE(Window("UI_Plane_Upgrade"));
    // The refusal names the required stage: text 66 is a pattern into which 5 is filled.
    EXPECT_EQ(Toast(), Format(Model().GetShowText(66), 5));
    ForSale(3, Unlock::eGold, 8000);
    screen->OnPlaneItemSelected(3);
    // Opens the same window that was refused above, here for a plane that is not owned and while
    // upgrading is still closed.
    screen->Btn_View->onClick().Invoke();
    EXPECT_TRUE(Window("UI_Plane_Upgrade"));
}

TEST_F(UI_SelectPlaneTest, HangarWindowsCapTheirSortingOrderBelowLaterPopUps) {
    const std::pair<const char*, int> caps[] = {{UI_SelectPlane::kName, 50},
                                                {UI_Plane_Upgrade::kName, 80},
                                                {UI_GetNewPlane::kName, 90},
                                                {UI_TalentUpgraded::kName, 50}};
    for (const auto& [name, cap] : caps) {
        // Starts the counter above the cap so that the cap has to act. For 50 the counter starts
        // at 70, the window must land on 50 and the counter must drop to 51, leaving the next
        // window just above this one.
        UI_Manager::ResetWindowsSortingOder(cap + 20);
        auto* window = Open<engine::GameObject>(name);
        ASSERT_NE(window, nullptr) << name;
        RunFrames(1);
        EXPECT_EQ(window->GetComponent<engine::Canvas>()->sortingOrder(), cap) << name;
        EXPECT_EQ(UI_Manager::WindowsSortingOder(), cap + 1) << name;
        // Takes the window down, and the frames after it let the removal finish, before the next
        // row sets the counter anew.
        UI_Manager::GetInstance()->RemoveWindowByName(name, true, 0);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace game
