/*
 * Drives the plane upgrade window and the new-plane celebration by pressing their buttons, then
 * checks the model, the tracked events, the raised refresh groups and the 3D holders behind the
 * windows. Most tests first prepare a plane with exactly the price of one level, then change one
 * condition, such as the stage, the rank or the material, so that the outcome can be tied to it.
 * The purchase test goes through the plane selection screen, because the upgrade window opened
 * from there starts in purchase mode. The holders are shared between windows, so closing one must
 * respect another that is still open.
 */
#include "screens/hangar/Bg_StatusSAComponent.h"
#include "screens/hangar/HangarStage.h"
#include "screens/hangar/UI_GetNewPlane.h"
#include "screens/hangar/UI_Plane_Upgrade.h"
#include "screens/hangar/UI_SelectPlane.h"
#include "screens/hangar/tests/HangarScreensTest.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

class UI_Plane_UpgradeTest : public hangartest::HangarScreensTest {
protected:
    void SetUp() override {
        HangarScreensTest::SetUp();
        // While this flag is true a press without enough material may bring up the pack offer; the
        // offer clears it. The free-upgrade counter starts at zero so the totals expected below
        // are exact.
        gm->mPopUpUpgradePlaneUITag_ = true;
        gm->mIsPayPlayer_ = false;
        gm->mFreePlaneUpgradeTimes_ = 0;
    }
    UI_Plane_Upgrade* OpenFor(int index) {
        auto* window = Open<UI_Plane_Upgrade>(UI_Plane_Upgrade::kName);
        // Data is handed over before the two frames run, so the window's first frames already have
        // a plane to show. A null window is passed back for the caller to assert on.
        if (window) window->InitWithData(Model().mAllPlaneDataDic_.at(index));
        RunFrames(2);
        return window;
    }
    // Owned at `level`, with material and gold for one level more.
    PlayerPlaneData& Upgradable(int index, int level) {
        PlayerPlaneData& p = Plane(index);
        p.mGotTag_ = true;
        p.SetmLv_(level);
        // The row for a level holds the price of leaving it, so level 3 pays for the step to 4.
        // Where no row exists the owned amounts become 0. Amounts are set, not added, so a test
        // that wants a surplus or a shortage must call SetOwned afterwards.
        const auto cost = HangarStage::CostOfLevel(level);
        SetOwned(ItemType::eMaterialPlane, cost ? cost->material : 0);
        SetOwned(ItemType::eGold, cost ? cost->gold : 0);
        return p;
    }
    bool TrackedValueHas(const std::string& name, const std::string& part) const {
        // Looks for a part of the value, for events whose value holds more than the piece a test
        // cares about; all events of that name are searched, not just the latest.
        for (const auto& e : Tracked())
            if (e.first == name && e.second.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(UI_Plane_UpgradeTest, TheMaterialOfferFollowsLevelPlanesAndPayments) {
    struct Case {
        int level, planes, stage;
        bool paid;
        float total;
        // Empty means no offer. Gift 0 is a real gift, so the two must not be confused by testing
        // the number for zero.
        std::optional<int> gift;
    };
    // Each row reads level, planes, stage, paid, total, expected gift. Unpaid at stage 5, level 10
    // gives 4 and level 25 gives 5, while level 45 gives 2 with three planes and nothing with two.
    // For payers the total must exceed its bound: at level 45 with two planes 5.01 gives gift 2
    // and exactly 5 gives none; at level 65 the bound is 10. Enough planes also qualify without a
    // total, as in the last row.
    const Case cases[] = {
        {10, 1, 5, false, 0, 4},    {25, 1, 5, false, 0, 5},  {45, 3, 5, false, 0, 2},    {45, 2, 5, false, 0, {}},
        {10, 3, 4, false, 0, 0},    {10, 2, 4, false, 0, {}}, {45, 2, 9, true, 5.01f, 2}, {45, 2, 9, true, 5, {}},
        {65, 2, 9, true, 10.5f, 3}, {65, 2, 9, true, 10, {}}, {85, 5, 9, true, 100, {}},  {70, 4, 9, true, 0, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UI_Plane_Upgrade::ChooseMaterialGift(c.level, c.planes, c.stage, c.paid, c.total), c.gift)
            << c.level << " " << c.planes << " " << c.stage << " " << c.paid << " " << c.total;
}

TEST_F(UI_Plane_UpgradeTest, OnePressSpendsTheRowsPriceAndRaisesThePlaneOnce) {
    PlayerPlaneData& plane = Upgradable(2, 3);
    const auto cost = *HangarStage::CostOfLevel(3);
    // The surplus of 7 gold and 1 material is what must be left after the press, which shows that
    // exactly one price was taken.
    SetOwned(ItemType::eGold, cost.gold + 7);
    SetOwned(ItemType::eMaterialPlane, cost.material + 1);
    Listen(RefreshGroups::kPlaneUpgrade);
    UI_Plane_Upgrade* window = OpenFor(2);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->Mark_Hint_Upgrade));
    EXPECT_EQ(window->Text_CoinNum->text(), std::to_string(cost.gold));
    window->Btn_Upgrade->onClick().Invoke();
    EXPECT_EQ(plane.mLv_(), 4);
    EXPECT_EQ(Model().GoldCount(), 7);
    EXPECT_EQ(Owned(ItemType::eMaterialPlane), 1);
    EXPECT_EQ(Raised(RefreshGroups::kPlaneUpgrade), 1);
    EXPECT_TRUE(gm->mUpgradePlaneTag_);
    EXPECT_EQ(TrackedValue("plane_up_coins"), "value," + std::to_string(cost.gold));
    EXPECT_TRUE(TrackedValueHas("coinChange", "plane_upgrade"));
    EXPECT_TRUE(TrackedValueHas("resChange", "plane_upgrade_level_4"));
    // The label now shows the price of leaving level 4, in red because the remaining 7 gold does
    // not cover it; the upgrade hint goes away for the same reason.
    EXPECT_EQ(window->Text_CoinNum->text(),
              "<color=#FF0000>" + std::to_string(HangarStage::CostOfLevel(4)->gold) + "</color>");
    EXPECT_FALSE(Shown(window->Mark_Hint_Upgrade));
    EXPECT_TRUE(Holder("PlaneObj_show")->activeSelf());
}

TEST_F(UI_Plane_UpgradeTest, BelowTheUpgradeStageTheMaskCoversAndThePressDoesNothing) {
    PlayerPlaneData& plane = Upgradable(2, 3);
    // Upgradable has already provided the full price, so the stage is what keeps the plane at
    // level 3. The attack value is still filled in under the mask.
    Model().mAchieveStage_ = 4;
    UI_Plane_Upgrade* window = OpenFor(2);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->Mask_Locked));
    EXPECT_FALSE(window->Btn_Upgrade->interactable());
    EXPECT_EQ(window->Text_AtkNum->text(), std::to_string(plane.GetAtkValue()));
    window->Btn_Upgrade->onClick().Invoke();
    EXPECT_EQ(plane.mLv_(), 3);
}

TEST_F(UI_Plane_UpgradeTest, APlaneAboveTheRankWaitsAndTheLastLevelShowsTheMaximum) {
    Model().mRankLevel_ = 20;
    // The plane stands at 21 with a stored rank of 20, so the button gives way to a notice naming
    // the level it wants to reach, 21 + 1 = 22. Further down, a plane level equal to the stored
    // rank, 99 and 99, is allowed to go on.
    Upgradable(2, 21);
    UI_Plane_Upgrade* window = OpenFor(2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window->Btn_Upgrade));
    EXPECT_TRUE(Shown(window->NotUpgrade));
    EXPECT_EQ(window->Text_TMP_NeedLevel->text(), "22");
    window->Close(true);
    RunFrames(2);

    // At rank 99 the plane goes from 99 to 100, and stops there.
    Model().mRankLevel_ = 99;
    PlayerPlaneData& plane = Upgradable(2, 99);
    window = OpenFor(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window->Btn_Upgrade));
    window->Btn_Upgrade->onClick().Invoke();
    EXPECT_EQ(plane.mLv_(), 100);
    EXPECT_TRUE(Shown(window->Text_MaxLevel));
    EXPECT_FALSE(Shown(window->Btn_Upgrade));
    EXPECT_FALSE(Shown(window->Bg_Material));
    // A press on the hidden button must leave the level alone too, since 100 is the top.
    window->Btn_Upgrade->onClick().Invoke();
    EXPECT_EQ(plane.mLv_(), 100);
}

TEST_F(UI_Plane_UpgradeTest, ShortMaterialTipsAndOffersThePackOnceADay) {
    PlayerPlaneData& plane = Upgradable(2, 10);
    // Gold stays sufficient, so the refusal can come from the material alone, and the unchanged
    // gold count shows that nothing was taken before the check failed.
    SetOwned(ItemType::eMaterialPlane, 0);
    const int gold = Model().GoldCount();
    UI_Plane_Upgrade* window = OpenFor(2);
    ASSERT_NE(window, nullptr);
    window->Btn_Upgrade->onClick().Invoke();
    EXPECT_EQ(Toast(), Model().GetShowText(5));
    EXPECT_EQ(plane.mLv_(), 10);
    EXPECT_EQ(Model().GoldCount(), gold);
    EXPECT_EQ(gm->mPlaneGiftType_, 4);
    EXPECT_FALSE(gm->mPopUpUpgradePlaneUITag_);
    EXPECT_EQ(TrackedCount("powercrystal5_show"), 1);
    // The offer opens with a delay: not yet at 0.3 seconds, but there by 0.5. The tracking event
    // and the cleared flag come at once with the press, so a second press during or after the
    // delay does not count again.
    RunSeconds(0.3);
    EXPECT_FALSE(Window("UI_OfferGift_UpgradeMaterial_Plane"));
    RunSeconds(0.2);
    EXPECT_TRUE(Window("UI_OfferGift_UpgradeMaterial_Plane"));
    window->Btn_Upgrade->onClick().Invoke();
    EXPECT_EQ(TrackedCount("powercrystal5_show"), 1) << "once a day";
}

TEST_F(UI_Plane_UpgradeTest, FreeUpgradeEventsCountPlanesZeroAndOneOnly) {
    // A rank of 40 keeps the rank limit away from the levels used here, 1 to 7.
    Model().mRankLevel_ = 40;
    for (const int index : {0, 1, 2})
        for (int i = 0; i < 6; ++i) {
            Upgradable(index, 1 + i);
            UI_Plane_Upgrade* window = OpenFor(index);
            ASSERT_NE(window, nullptr);
            window->Btn_Upgrade->onClick().Invoke();
            window->Close(true);
            RunFrames(2);
        }
    // Planes 0 and 1 make 2 * 6 = 12 upgrades, yet the counter stops at 10, and each milestone is
    // sent once. The coin event has no such limits and counts all 3 * 6 = 18 presses.
    EXPECT_EQ(gm->mFreePlaneUpgradeTimes_, 10);
    EXPECT_EQ(TrackedCount("free_plane_upgrade_3_times"), 1);
    EXPECT_EQ(TrackedCount("free_plane_upgrade_10_times"), 1);
    EXPECT_EQ(TrackedCount("plane_up_coins"), 18);
}

TEST_F(UI_Plane_UpgradeTest, CrossingAnAbilitysLevelUnlocksItOnce) {
    // Plane 1's second ability counts from level 5.
    PlayerPlaneData& plane = Upgradable(1, 4);
    ASSERT_EQ(plane.mABList_.size(), 2u);
    ASSERT_EQ(plane.mABList_[1].mActiveLv_, 5);
    UI_Plane_Upgrade* window = OpenFor(1);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->mAbItemList.size(), 2u);
    // Held across the press, so the upgrade has to refresh the existing row rather than build a
    // new one.
    Bg_StatusSAComponent& row = *window->mAbItemList[1];
    EXPECT_TRUE(Shown(row.Icon_Locked));
    EXPECT_FALSE(Shown(row.Icon_Get));
    EXPECT_FLOAT_EQ(row.Status->alpha(), Bg_StatusSAComponent::kLockedAlpha);
    window->Btn_Upgrade->onClick().Invoke();
    EXPECT_EQ(plane.mLv_(), 5);
    EXPECT_FALSE(Shown(row.Icon_Get)) << "shown once the lock has shrunk";
    RunSeconds(0.7);
    EXPECT_TRUE(Shown(row.Icon_Get));
    EXPECT_TRUE(Shown(row.Bg_Get));
    EXPECT_FLOAT_EQ(row.Status->alpha(), 1);
    EXPECT_FLOAT_EQ(row.Icon_Get->transform()->localScale().x, 1);
    // Past the level, nothing plays again; a row crossing its level marks the plane-ability totals stale.
    EXPECT_FALSE(row.CheckLevel(6));
    EXPECT_FALSE(window->mAbItemList[0]->CheckLevel(7));
    Bg_StatusSAComponent& fresh = *window->mAbItemList[1];
    // This is the same row object as above, set back to its locked state at level 4 so that it can
    // cross level 5 again, this time with the dirty flag cleared beforehand.
    fresh.InitWithData(plane.mABList_[1], 4);
    Model().mPlaneAbChangeDirty_ = false;
    EXPECT_TRUE(fresh.CheckLevel(5));
    EXPECT_TRUE(Model().mPlaneAbChangeDirty_);
}

TEST_F(UI_Plane_UpgradeTest, APurchaseHereOwnsSavesAndSyncsTheShownPlaneAndLeavesPurchaseMode) {
    auto* screen = Open<UI_SelectPlane>(UI_SelectPlane::kName);
    RunFrames(2);
    ASSERT_NE(screen, nullptr);
    ForSale(3, Unlock::eGold, 8000);
    SetOwned(ItemType::eGold, 8000);
    screen->OnPlaneItemSelected(3);
    Listen(RefreshGroups::kSignedGotPlane);
    screen->Btn_View->onClick().Invoke();
    RunFrames(2);
    auto* window = UI_Manager::GetInstance()->GetWindow<UI_Plane_Upgrade>(UI_Plane_Upgrade::kName, "PopUp");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->Btn_GoldBuy));
    EXPECT_FALSE(Shown(window->Btn_Upgrade));
    // Cleared just before the press, so the save and the sync found below belong to the purchase.
    calls.clear();
    window->Btn_GoldBuy->onClick().Invoke();
    EXPECT_TRUE(Plane(3).mGotTag_);
    EXPECT_EQ(Model().GoldCount(), 0);
    const auto saved = std::find(calls.begin(), calls.end(), "SavePlaneData(true,false)");
    ASSERT_NE(saved, calls.end());
    // The search starts at the save, so a sync that ran before it would not satisfy the check.
    EXPECT_NE(std::find(saved, calls.end(), "Sync()"), calls.end()) << "synced after the plane was saved";
    EXPECT_EQ(Raised(RefreshGroups::kSignedGotPlane), 1);
    EXPECT_EQ(TrackedCount("plane_unlocked"), 1);
    EXPECT_FALSE(Shown(window->Btn_GoldBuy));
    EXPECT_TRUE(Shown(window->Btn_Upgrade));
    // The selection screen underneath has to follow the purchase as well, without being reopened.
    EXPECT_FALSE(Shown(screen->Btn_GoldBuy));
    EXPECT_TRUE(Shown(screen->Btn_Select));
    // The celebration over this window leaves the stage to it.
    ASSERT_TRUE(Window(UI_GetNewPlane::kName));
    UI_Manager::GetInstance()->GetWindow<UI_GetNewPlane>(UI_GetNewPlane::kName, "PopUp")->Btn_Close->onClick().Invoke();
    RunFrames(2);
    // The upgrade window is still open and still needs the shown plane. In the next test the
    // celebration stands alone, and closing it switches the same holder off.
    EXPECT_TRUE(Holder("PlaneObj_show")->activeSelf());
}

TEST_F(UI_Plane_UpgradeTest, TheCelebrationSendsItsEventsAndRestoresTheStageAlone) {
    auto* celebration = Open<UI_GetNewPlane>(UI_GetNewPlane::kName);
    ASSERT_NE(celebration, nullptr);
    celebration->InitWithData(Plane(8));
    // The plane's special event comes right before the general one, hence the last but one entry.
    // The size check turns a short list into a failed comparison instead of an index out of range.
    EXPECT_EQ(Tracked().size() >= 2 ? Tracked()[Tracked().size() - 2].first : "", "unlock_darkblade");
    EXPECT_EQ(TrackedValue("plane_unlocked"), "action,plane_8");
    // Read before the frames run: by the end of them the holder has been moved to the origin, and
    // closing must put it back at this position.
    const engine::Vector3 equipAt = Holder("PlaneObj_equip")->transform()->localPosition();
    RunFrames(2);
    EXPECT_TRUE(Holder("PlaneObj_show")->activeSelf());
    EXPECT_EQ(Holder("PlaneObj_equip")->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(celebration->Text_PlaneName->text(), Plane(8).mName_());
    Listen(RefreshGroups::kRefreshFighterPackAndSuperValuePack);
    celebration->Btn_Close->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_GetNewPlane::kName));
    EXPECT_FALSE(Holder("PlaneObj_show")->activeSelf());
    EXPECT_EQ(Holder("PlaneObj_equip")->transform()->localPosition(), equipAt);
    EXPECT_EQ(Raised(RefreshGroups::kRefreshFighterPackAndSuperValuePack), 1);

    // Any other plane sends only its own event.
    sdk->ClearCalls();
    celebration = Open<UI_GetNewPlane>(UI_GetNewPlane::kName);
    celebration->InitWithData(Plane(3));
    EXPECT_EQ(TrackedCount("unlock_darkblade"), 0);
    EXPECT_EQ(TrackedCount("plane_unlocked"), 1);
}

}  // namespace
}  // namespace game
