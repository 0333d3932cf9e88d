/*
 * Checks the main menu's equipment and shop badges, its gift offers, its unlock announcements and
 * its activity tab against a running menu. The tests write state straight into the model, the game
 * manager and the menu, call one menu service or let frames pass, and then read marks, windows,
 * log lines and recorded calls. The fixture finds the menu again for each test and supplies
 * helpers that rebuild the equipment or script the SDK's answers. Table-driven tests reuse one
 * menu for their rows, so each row must reset the flags and remove the windows that the row before
 * it left behind.
 */
#include "controller/GameManager.h"
#include "model/GameDataViews.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/modes/Page_ActivitySAComponent.h"
#include "tests/support/ScreensTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

// The menu of a returning player, its badges, polls and entry offers driven one at a time.
class MenuBadgesTest : public testsupport::ScreensTest {
protected:
    // The base set-up has to come first, because the menu is looked up by name in the scene. A
    // failed ASSERT here keeps the test body from running, and the bodies use menu without
    // checking it again.
    void SetUp() override {
        ScreensTest::SetUp();
        menu = engine::GameObject::Find("UI_MainMenu")->GetComponent<UI_MainMenu>();
        ASSERT_NE(menu, nullptr);
    }
    // Sets the type and the equipped flag and leaves the rest at its defaults, so a test that
    // depends on a level, a cap or the new flag sets it on the returned piece.
    std::shared_ptr<BaseEquipmentData> Piece(GoodType type, bool equipped) {
        auto piece = std::make_shared<BaseEquipmentData>();
        piece->mGoodType_ = type;
        piece->mEquiped_ = equipped;
        return piece;
    }
    // Equips one piece per listed slot and leaves one unequipped piece of `spare` in storage.
    void Equip(const std::vector<EquipGoodPos>& slots, GoodType spare) {
        // Both are references into the model, so clearing and filling them changes the menu's data
        // directly. Whatever an earlier call equipped is gone afterwards.
        auto& equipped = Model().GetEquipedEquipents();
        auto& all = Model().GetAllEquipmentList();
        equipped.clear();
        all.clear();
        for (EquipGoodPos pos : slots) {
            // Depends on the order of the enumerators: weapon and armor are matched exactly, then
            // the two range tests take the microchips and the wingmen. eLeftSkill fails all four
            // tests and so becomes eSkillEq. A slot inserted among these enumerators could
            // silently get the wrong type.
            const GoodType type = pos == EquipGoodPos::eWeapon           ? GoodType::eWeapon
                                  : pos == EquipGoodPos::eArmor          ? GoodType::eAmor
                                  : pos <= EquipGoodPos::eRightMicrochip ? GoodType::eMicrochip
                                  : pos <= EquipGoodPos::eRightWingman   ? GoodType::eWingman
                                                                         : GoodType::eSkillEq;
            auto piece = Piece(type, true);
            equipped[pos] = piece;
            // The slot map and the list share one object, so a change made through either is seen
            // through both.
            all.push_back(piece);
        }
        // The spare goes in last and into the list alone. The skill slot test relies on this when
        // it reaches the spare through back().
        all.push_back(Piece(spare, false));
    }
    void AnswerCountry(const std::string& country) {
        // Answers with the country only when getConfig is called with the single 32-bit integer 7,
        // and with "_" for other arguments. The country is captured by value because the handler
        // is used after this method has returned.
        sdk->AnswerWith("getConfig", [country](const engine::SdkCall& c) -> engine::SdkValue {
            if (c.args.size() == 1 && c.args[0] == engine::SdkValue(std::int32_t{7})) return country;
            return std::string("_");
        });
    }
    // Counts recorded calls that begin with the given text, since rfind with position 0 can match
    // nowhere else. Arguments after the name therefore don't matter: "SaveOtherInfo2" matches that
    // call whatever it was given.
    int Count(const std::string& saver) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(saver, 0) == 0; }));
    }

    UI_MainMenu* menu = nullptr;
};

TEST_F(MenuBadgesTest, TheSkillSlotsOpenAtStagesFourAndEight) {
    using P = EquipGoodPos;
    const std::vector<P> six = {P::eWeapon,         P::eArmor,       P::eLeftMicrochip,
                                P::eRightMicrochip, P::eLeftWingman, P::eRightWingman};
    std::vector<P> seven = six;
    seven.push_back(P::eLeftSkill);
    struct Case {
        int stage;
        // Points at six or seven above, which outlive the table.
        const std::vector<P>* slots;
        GoodType spare;
        bool canEquip;
    };
    const Case cases[] = {
        {3, &six, GoodType::eSkillEq, false},    // six open slots, all full
        {4, &six, GoodType::eSkillEq, true},     // the left skill slot opens
        {7, &seven, GoodType::eSkillEq, false},  // seven open, seven full
        {8, &seven, GoodType::eSkillEq, true},   // the right one opens
        {4, &six, GoodType::eWeapon, false},     // a weapon has no free slot
    };
    // Held constant so that stage, filled slots and spare type are what differs between the rows.
    gm->mEquipMenuOpenTag_ = true;
    gm->mSignedPlaneTipsTag_ = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Model().mAchieveStage_ = c.stage;
        // Rebuilds the whole equipment, so no row inherits pieces from the one before. At stage 4
        // with six pieces, a spare skill piece finds the seventh slot free, while a spare weapon
        // finds its only slot taken.
        Equip(*c.slots, c.spare);
        menu->Services().RefreshAssemblyNewTip(*menu);
        EXPECT_FALSE(Shown(menu->Mark_New_Equip));
        EXPECT_EQ(Shown(menu->Mark_Can_Equip), c.canEquip);
    }
    // A new piece shows the new mark alone.
    Model().GetAllEquipmentList().back()->mNew_ = true;
    // The state is still that of the last row, stage 4 with a spare weapon, and back() is that
    // spare.
    menu->Services().RefreshAssemblyNewTip(*menu);
    EXPECT_TRUE(Shown(menu->Mark_New_Equip));
    EXPECT_FALSE(Shown(menu->Mark_Can_Equip));
    EXPECT_FALSE(Shown(menu->Mark_UpgradeNum_Equip));
}

// Every upgradable piece is measured against the gold held when the refresh starts, not what is left.
TEST_F(MenuBadgesTest, TheUpgradeCountReadsTheGoldOnceAndSkipsPiecesAtTheirCap) {
    const KeshGameData kesh = BaseItemData::GetKeshData();
    ASSERT_GT(kesh.GetGameDataCount(GameDataId::GD_TYPE_UpgradeUse), 0);
    // The cost comes from the first row of the upgrade table, so the amounts below follow the
    // configuration when it changes.
    const int gold = kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, 0, GameDataId::GD_ID_UpgradeUse_Gold_int);
    gm->mEquipMenuOpenTag_ = true;
    gm->mSignedPlaneTipsTag_ = 0;
    // Stage 3 keeps both skill slots closed.
    Model().mAchieveStage_ = 3;
    auto& equipped = Model().GetEquipedEquipents();
    auto& all = Model().GetAllEquipmentList();
    equipped.clear();
    all.clear();
    const std::pair<EquipGoodPos, int> pieces[] = {{EquipGoodPos::eLeftMicrochip, 10},
                                                   {EquipGoodPos::eRightMicrochip, 10},
                                                   {EquipGoodPos::eLeftWingman, 1}};  // the last is at its cap
    for (const auto& [pos, cap] : pieces) {
        auto piece = Piece(pos == EquipGoodPos::eLeftWingman ? GoodType::eWingman : GoodType::eMicrochip, true);
        // The microchips get a cap of 10 and stay below it. The wingman's cap of 1 is already
        // reached, so it must not be counted even though gold and material would suffice.
        piece->mLvUpMaxLvVal_ = cap;
        equipped[pos] = piece;
        all.push_back(piece);
    }
    // Plenty of both materials leaves gold as the only thing that can stop an upgrade.
    Model().AddItemToStorage(ItemType::eMaterialChip, 100000, true);
    Model().AddItemToStorage(ItemType::eMaterialWingman, 100000, true);
    // Exactly the price of one upgrade. Both microchips are compared with this full amount and the
    // count is 2; subtracting the first price before looking at the second would give 1.
    Model().SetGoldValue(gold);
    menu->Services().RefreshAssemblyNewTip(*menu);
    // Several slots are empty, but storage holds no unequipped piece to put in them.
    EXPECT_FALSE(Shown(menu->Mark_Can_Equip));
    ASSERT_TRUE(Shown(menu->Mark_UpgradeNum_Equip) && menu->Text_TMP_Num_Equip);
    EXPECT_EQ(menu->Text_TMP_Num_Equip->text(), "2");
    // Guards the next step, where gold - 1 would otherwise be negative.
    ASSERT_GT(gold, 0);
    // One coin short of a single upgrade brings the count to zero, and the mark is then hidden
    // rather than showing 0.
    Model().SetGoldValue(gold - 1);
    menu->Services().RefreshAssemblyNewTip(*menu);
    EXPECT_FALSE(Shown(menu->Mark_UpgradeNum_Equip));
    // A level past the table counts for nothing, with one line however often the badge refreshes.
    equipped[EquipGoodPos::eLeftWingman]->mLv_ = 9999;
    // The cap has to be above the level, 10000 against 9999. Otherwise the piece would be skipped
    // as finished and its missing table row would never be looked up.
    equipped[EquipGoodPos::eLeftWingman]->mLvUpMaxLvVal_ = 10000;
    for (int i = 0; i < 3; ++i) menu->Services().RefreshAssemblyNewTip(*menu);
    EXPECT_EQ(log.Count("no upgrade row for level 9999"), 1);
}

TEST_F(MenuBadgesTest, TheShopPollRunsInTheFirstFrameAndHalvesAGoldVipsWaitsOnce) {
    Model().mAchieveStage_ = 2;
    Model().mMedalGotTag_ = 2;  // gold VIP
    menu->netGiftData.reset();
    menu->mStartTimingFreeBox = true;
    menu->checkMedalBoxTimeTag = false;
    // Both waits are odd so that the rounding shows: 301 / 2 gives 150 and 7 / 2 gives 3.
    menu->mGoldBoxCostTime = 301;
    menu->mLegendBoxCostTime = 7;
    // One key is enough to light the badge, so the first poll can be seen on screen.
    Model().AddItemToStorage(ItemType::eKeyGood, 1, true);
    menu->mShopCheckInterval = 2;  // as a new menu starts
    RunFrames(1);
    EXPECT_TRUE(Shown(menu->Mark_Hint_Shop)) << "the first frame already polls";
    EXPECT_EQ(menu->mGoldBoxCostTime, 150) << "the odd second is cut";
    EXPECT_EQ(menu->mLegendBoxCostTime, 3);
    // Slightly longer than the interval of 2, so another poll falls within this time. A second
    // halving would turn 150 into 75.
    RunSeconds(2.2);
    EXPECT_EQ(menu->mGoldBoxCostTime, 150) << "halved once per window, not per poll";
    // A gold chest whose wait has run out lights the badge; so does a key. Without either, and on stage 1, not.
    Model().GetStorageItemByType(ItemType::eKeyGood)->SetmCount_(0);
    Model().GetStorageItemByType(ItemType::eKeyEpic)->SetmCount_(0);
    gm->mLastLegendBoxAdTimestamp_ = 0;
    // Read once so that both gold timestamps below are measured from the same moment. Against a
    // wait of 150 seconds, 140 elapsed leaves 10 to go, which outlasts the 2.2 seconds run here,
    // while 200 elapsed is past the wait.
    const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    gm->mLastGoldBoxAdTimestamp_ = now - 140;  // the clock moves on a few seconds meanwhile
    RunSeconds(2.2);
    EXPECT_FALSE(Shown(menu->Mark_Hint_Shop));
    gm->mLastGoldBoxAdTimestamp_ = now - 200;
    RunSeconds(2.2);
    EXPECT_TRUE(Shown(menu->Mark_Hint_Shop));
    // The gold wait is still over, so the stage alone turns the badge off.
    Model().mAchieveStage_ = 1;
    RunSeconds(2.2);
    EXPECT_FALSE(Shown(menu->Mark_Hint_Shop));
}

TEST_F(MenuBadgesTest, TheSpecialOfferFollowsFirstPackCountryAndWhatWasBought) {
    struct Case {
        int firstPack;
        const char* country;
        int failTime;
        const char* window;  // null: nothing queued
        bool markedShown;
    };
    const Case cases[] = {
        {0, "US", 0, "UI_SpecialGift_Popup", true},             // a listed country: the store product
        {0, "BR", 0, "UI_OfferGift_SpecialGift_Comet", true},   // elsewhere: the configuration's record
        {1, "US", 1, "UI_OfferGift_SpecialGift_Comet", false},  // the first failure of the run
        {1, "US", 0, nullptr, false},                           // no failure yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " first pack " + std::to_string(c.firstPack));
        // Decides whether the first pack branch is taken. The answer is scripted again in each
        // row, as is the country.
        sdk->Answer("getRemoteConfigInt", std::int32_t{c.firstPack});
        AnswerCountry(c.country);
        // Created only when absent, so a configuration that is already loaded keeps its other
        // fields.
        if (!Model().mPaymentKAC_) Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
        Model().mPaymentKAC_->mutable_specialgift()->set_planeindexes(2);
        // PopSpecialGift sets this flag in the first two rows, and a set flag blocks later offers,
        // so it is cleared before each call.
        gm->mIsHaveShowSpecial = false;
        gm->mFirstPurchase_ = false;
        gm->failTimeThisTurn = c.failTime;
        // A precondition of the rows: this charge type must not have been bought, or the offer
        // would depend on more than the table shows.
        ASSERT_FALSE(Model().IsPayedByChargeType(25));
        menu->Services().PopSpecialGift(*menu);
        EXPECT_EQ(gm->mIsHaveShowSpecial, c.markedShown);
        // The offer is queued rather than opened within the call, so time has to pass before the
        // windows are checked.
        RunSeconds(1.5);
        // Both names are checked in each row, so opening the wrong window fails as surely as
        // opening none. Removing them keeps a window from being taken for the next row's result.
        for (const char* w : {"UI_SpecialGift_Popup", "UI_OfferGift_SpecialGift_Comet"}) {
            EXPECT_EQ(Window(w), c.window && std::string(c.window) == w) << w;
            UI_Manager::GetInstance()->RemoveWindowByName(w, true, 0);
        }
        // The counter moves from 1 to 2 with the offer, so the same failure no longer counts as
        // the first. This branch leaves mIsHaveShowSpecial false.
        if (c.failTime == 1) {
            EXPECT_EQ(gm->failTimeThisTurn, 2) << "offered once";
        }
        RunFrames(2);
    }
}

TEST_F(MenuBadgesTest, ABoughtOrMissingProductQueuesNothingYetMarksTheOfferShown) {
    sdk->Answer("getRemoteConfigInt", std::int32_t{0});
    AnswerCountry("US");
    auto product = Model().GetChargeInfoByType(26);
    ASSERT_TRUE(product) << "the packaged store lists product 26";
    // Recording the pay ID is what makes the product count as bought. Erasing it further down
    // makes the product available again.
    Model().mHadPayIdForChapterGift_.insert(product->payID);
    menu->Services().PopSpecialGift(*menu);
    // The flag is set although no window was queued.
    EXPECT_TRUE(gm->mIsHaveShowSpecial);
    EXPECT_FALSE(gm->IsShowSpecialKAC2);
    RunSeconds(1.5);
    EXPECT_FALSE(Window("UI_SpecialGift_Popup"));
    // Shown once is shown for good.
    Model().mHadPayIdForChapterGift_.erase(product->payID);
    // The product can be bought again, so only the flag set by the first call holds the offer
    // back.
    menu->Services().PopSpecialGift(*menu);
    RunSeconds(1.5);
    EXPECT_FALSE(Window("UI_SpecialGift_Popup"));
}

TEST_F(MenuBadgesTest, LevelFailOffersByKindAndCycle) {
    struct Case {
        int kind, cycle;
        const char* window;  // null: nothing, and the kind is kept
    };
    // Kinds 3 and 2 lead to the same window. Kind 1 chooses by cycle: 3 gives the fighter pack, 4
    // the comet offer and 5 nothing. Kind 4 has no offer.
    const Case cases[] = {{3, 0, "UI_OfferGift_PerfectEpic"},
                          {2, 0, "UI_OfferGift_PerfectEpic"},
                          {1, 3, "UI_OfferGift_FighterPack_All"},
                          {1, 4, "UI_OfferGift_SpecialGift_Comet"},
                          {1, 5, nullptr},
                          {4, 0, nullptr}};
    if (!Model().mPaymentKAC_) Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
    Model().mPaymentKAC_->mutable_specialgift()->set_planeindexes(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.cycle));
        gm->mPopUITypeIndex_ = c.kind;
        gm->mPopUICycleIndex_ = c.cycle;
        // Cleared so that the save counted below belongs to this row.
        calls.clear();
        menu->Services().DoPopGiftUIByLevelFail(*menu);
        // An offer that opens uses up the kind, which goes to 0 and is saved once. Without an
        // offer the kind stays and nothing is saved.
        EXPECT_EQ(gm->mPopUITypeIndex_, c.window ? 0 : c.kind);
        EXPECT_EQ(Count("SaveOtherInfo2"), c.window ? 1 : 0);
        RunFrames(2);
        if (c.window) {
            EXPECT_TRUE(Window(c.window));
            // The first two rows expect the same window, so the first one's must be gone before
            // the second can prove anything.
            UI_Manager::GetInstance()->RemoveWindowByName(c.window, true, 0);
            RunFrames(2);
        }
    }
    // The first failure of the run with nothing bought leaves the turn to the special offer.
    gm->failTimeThisTurn = 1;
    gm->mFirstPurchase_ = false;
    // Kind 3 opened a window in the first row. Here it is kept, because the special offer has
    // precedence on the first failure.
    gm->mPopUITypeIndex_ = 3;
    menu->Services().DoPopGiftUIByLevelFail(*menu);
    EXPECT_EQ(gm->mPopUITypeIndex_, 3);
}

TEST_F(MenuBadgesTest, TheModuleMapsSplitTheForgeModulesFromTheRest) {
    Model().mAchieveStage_ = 99;
    EXPECT_FALSE(menu->CheckUnlockAndShowFlyEffect(nullptr));
    using Map = std::map<int, std::vector<int>>;
    // Keys are stages and values are the modules announced there, in order: stage 4 announces
    // module 0 and then module 2.
    EXPECT_EQ(menu->mModuleUnlockDict,
              (Map{{3, {3}}, {4, {0, 2}}, {5, {5}}, {6, {4}}, {7, {6}}, {8, {1}}, {9, {7}}, {10, {8}}, {15, {11}}}));
    // Stage 3 is a key in both maps. Module 3 is announced at once, while module 9 from this map
    // waits for the equipment page.
    EXPECT_EQ(menu->mModuleUnlockDic2, (Map{{3, {9}}, {14, {10}}}));
}

TEST_F(MenuBadgesTest, AtStageFourTheContinuationFollowsTheSecondAnnouncementAndStageTwoHasNone) {
    Model().mAchieveStage_ = 2;
    // Stage 2 is not a key in either map, so the call returns false and the callback must not run.
    EXPECT_FALSE(menu->CheckUnlockAndShowFlyEffect([] { FAIL() << "no module, no continuation"; }));
    Model().mAchieveStage_ = 4;
    int continued = 0;
    ASSERT_TRUE(menu->CheckUnlockAndShowFlyEffect([&continued] { ++continued; }));
    // The announcements come one after the other, and closing a window lets the next step proceed.
    // The counter must still be 0 while the second window is open and becomes 1 after that one
    // closes.
    for (const char* module : {"module 0 unlocked", "module 2 unlocked"}) {
        ASSERT_TRUE(RunUntil([] { return Window("UI_Main_SkillEquip_Unlock"); }, 120)) << module;
        EXPECT_TRUE(log.Contains(module));
        EXPECT_EQ(continued, 0);
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Main_SkillEquip_Unlock", true);
        RunFrames(1);
    }
    EXPECT_EQ(continued, 1);
}

TEST_F(MenuBadgesTest, AtStageThreeTheRecastAnnouncementWaitsForTheEquipmentPage) {
    Model().mAchieveStage_ = 3;
    int continued = 0;
    ASSERT_TRUE(menu->CheckUnlockAndShowFlyEffect([&continued] { ++continued; }));
    ASSERT_TRUE(RunUntil([] { return Window("UI_Main_SkillEquip_Unlock"); }, 120));
    EXPECT_TRUE(log.Contains("module 3 unlocked"));
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Main_SkillEquip_Unlock", true);
    RunFrames(1);
    EXPECT_EQ(continued, 1) << "the continuation follows the annihilation announcement";
    // Long enough for a second announcement to show itself if it did not wait for the page.
    RunSeconds(3);
    EXPECT_FALSE(Window("UI_Main_SkillEquip_Unlock")) << "not before the equipment page";
    // Puts the menu on the equipment page by index. The announcement still takes more than 1.1
    // seconds to appear after that.
    menu->mLastMenuIndex = 1;
    RunSeconds(1.1);
    EXPECT_FALSE(Window("UI_Main_SkillEquip_Unlock"));
    ASSERT_TRUE(RunUntil([] { return Window("UI_Main_SkillEquip_Unlock"); }, 120));
    EXPECT_TRUE(log.Contains("module 9 unlocked"));
    // The late announcement must not run the continuation a second time.
    EXPECT_EQ(continued, 1);
    menu->mLastMenuIndex = UI_MainMenu::kPlayPage;
}

TEST_F(MenuBadgesTest, WithBothOffersPendingAPayerLosesTheSpecialOfferAndOthersThePlaneOffer) {
    for (const bool payer : {true, false}) {
        SCOPED_TRACE(payer);
        sdk->Answer("getRemoteConfigInt", std::int32_t{0});
        gm->IsWillShowBuyPlane = true;
        gm->IsShowSpecialKAC2 = true;
        gm->mIsHaveShowSpecial = false;
        gm->mIsPayPlayer_ = payer;
        menu->CheckUIPopLogic();
        // This flag tells the two rows apart: it is cleared for a payer and kept for others. The
        // plane flag ends up false in both.
        EXPECT_EQ(gm->IsShowSpecialKAC2, !payer);
        EXPECT_FALSE(gm->IsWillShowBuyPlane);
        RunFrames(2);
    }
}

// The credit never waits for the icon; each icon flies under the menu's start point and goes back to its pool.
TEST_F(MenuBadgesTest, TheFlyToStorageCreditsFirstAndReturnsItsIconsToThePool) {
    const int before = Model().GetStorageItemByType(ItemType::eKeyGood)->mCount_();
    auto granted = std::make_shared<ItemData>();
    granted->Init(ItemTable::kItem, static_cast<int>(ItemType::eKeyGood), 1, 0);
    granted->SetmCount_(3);
    // With false as the second argument nothing is credited.
    gm->ShowItemFlyToStorageEffect({granted}, false);
    EXPECT_EQ(Model().GetStorageItemByType(ItemType::eKeyGood)->mCount_(), before);
    // The pools must be filled before the next call, which takes its icon from one.
    GameProtoObjectsManager::InitWhenEngineStart();
    ASSERT_TRUE(menu->StartPos);
    engine::Transform* start = menu->StartPos->transform();
    // Counts active children only, because an icon that is back in its pool may still hang under
    // the start point while inactive.
    const auto shown = [start] {
        int n = 0;
        for (int i = 0; i < start->childCount(); ++i) n += start->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    const int already = shown();
    gm->ShowItemFlyToStorageEffect({granted}, true);
    // Checked before a frame has run, so the credit cannot depend on the icon's flight.
    EXPECT_EQ(Model().GetStorageItemByType(ItemType::eKeyGood)->mCount_(), before + 3);
    // One icon flies for the whole stack of 3, not one for each unit.
    EXPECT_EQ(shown(), already + 1);
    RunSeconds(1.6);
    EXPECT_EQ(shown(), already) << "the icon went back to its pool";
}

TEST_F(MenuBadgesTest, TheActivityTabOpensPastStageTwoAndOnlyAnUnopenedOneGetsThePointer) {
    HVPageView* pager = menu->PageView();
    // Index 4 is the activity tab's lock, so the list needs at least five entries.
    ASSERT_TRUE(pager && pager->LockFlags.size() > 4);
    GameProtoObjectsManager::InitWhenEngineStart();
    // Not opened yet: the pointer is made under the play tab, hidden, and the placement shows it off the play page.
    gm->mActivityMenuOpenTag_ = false;
    Model().mAchieveStage_ = 0;
    Model().mAchieveWave_ = 0;
    pager->LockFlags[4] = false;
    menu->CheckActivityMenuOpen();
    ASSERT_TRUE(menu->mPlayMenuClickTip);
    EXPECT_FALSE(menu->mPlayMenuClickTip->activeSelf());
    EXPECT_EQ(menu->mPlayMenuClickTip->transform()->parent(), menu->mIconObjList[2]->transform());
    // Page 1 is not the play page. The refresh event then runs the placement, which makes the
    // pointer visible.
    pager->SetCurrentPage(1);
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshEnterLevelHint);
    EXPECT_TRUE(menu->mPlayMenuClickTip->activeSelf());
    // Past stage 2 a locked tab opens once and the opening is stored.
    pager->LockFlags[4] = true;
    Model().mAchieveStage_ = 3;
    // Cleared so that the order of save and sync is judged from this call alone.
    calls.clear();
    menu->CheckActivityMenuOpen();
    EXPECT_FALSE(pager->LockFlags[4]);
    // The flag is stored as set; the activity page's lock, run right after, clears it again (the page stays
    // locked).
    EXPECT_LT(At("SaveOtherInfo(true,false)"), At("Sync()"));
    EXPECT_FALSE(gm->mActivityMenuOpenTag_);
    EXPECT_EQ(Page_ActivitySAComponent::ActivityMenuOpenStatus, Page_ActivitySAComponent::kLockedStatus);
}

}  // namespace
}  // namespace game
