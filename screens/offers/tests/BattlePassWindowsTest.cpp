/*
 * Drives the season pass window, its reward rows and the purchase offer through a season of 32
 * levels. Progress is a kill count in the model, and what was claimed is kept in two bit masks,
 * one for free rewards and one for pass rewards, with bit i standing for level i. The tests write
 * these fields, open the window or refresh it so that it reads them, click, and then compare
 * masks, currency and visible widgets. A purchase is played through with the same two payment
 * results that the online link receives.
 */
#include "model/records/PassAward.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/BattlePass.h"
#include "screens/offers/Bg_Reward_ItemSAComponent.h"
#include "screens/offers/UI_Token.h"
#include "screens/offers/UI_TokenBuy_Popup.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

constexpr int kSuccess = 1;
constexpr int kLevels = 32;

class BattlePassWindowsTest : public testsupport::ShopFixture {
protected:
    // The base SetUp has to run first, since it prepares the model that is filled here. The season
    // ends one hour after kNow and starts with no kills, no claims and no pass, so each test adds
    // just what it needs.
    void SetUp() override {
        ShopFixture::SetUp();
        auto season = std::make_shared<BattlePassConfig>();
        season->set_battlepassseason(3);
        season->set_battlepasseindex(0);
        // The expiry is in milliseconds while kNow counts seconds, hence the factor of 1000.
        season->set_expiretime(static_cast<std::uint64_t>(kNow + 3600) * 1000);
        Model().mBattlePassConfig = season;
        Model().mPassSeasonInt_ = 3;
        Model().mPassKillCount_ = 0;
        Model().mNormalPassBit_ = 0;
        Model().mTokenPassBit_ = 0;
        Model().mHasPassToken_ = false;
    }
    const std::vector<PassAward>& Levels() { return *Model().GetPassAwardList(); }
    // Levels count from 0 here, so KillsTo(3) is the running total that reaches the level shown as
    // "4".
    int KillsTo(int level) { return Levels()[static_cast<std::size_t>(level)].AcKillCount(); }
    UI_Token* OpenPass() { return Open<UI_Token>(UI_Token::kName); }
    Bg_Reward_ItemSAComponent* Row(UI_Token& pass, int i) { return pass.passItemList.at(static_cast<std::size_t>(i)); }
    UI_GotItem* GotItem() { return UI_Manager::GetInstance()->GetWindow<UI_GotItem>("UI_GotItem"); }
    // The claim dialog is removed by name, and two frames pass so that the removal is done before
    // the next step looks for a window.
    void CloseGotItem() {
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GotItem", true);
        RunFrames(2);
    }
    // Plays a successful purchase from the server's side: the result with a payload first, the
    // plain result second, then a frame for the windows to react. It does not go through the buy
    // button, so Pays() does not change here.
    void BuyPass() {
        const int payId = Model().GetChargeInfoByType(BattlePass::kChargeType)->payID;
        gm->OnlineLink().OnPaymentResultWithPayload(kSuccess, payId, "");
        gm->OnlineLink().OnPaymentResult(kSuccess, payId);
        RunFrames(1);
    }
};

// The level reached, the kills still needed and the bar, from the running totals of the season's levels.
TEST_F(BattlePassWindowsTest, LevelAndKillTipFollowTheRunningTotals) {
    ASSERT_EQ(Levels().size(), static_cast<std::size_t>(kLevels));
    struct Case {
        const char* what;
        int kills;  // -1: the first level's need minus one, raised on opening
        std::string level;
        std::string tip;  // empty: hidden
    };
    const Case cases[] = {
        {"no kills: the first level counts as reached", 0, "1", ""},
        {"exactly the fourth level's total", KillsTo(3), "4", ""},
        {"one kill short of the fourth", KillsTo(3) - 1, "3", "1"},
        {"every level", KillsTo(kLevels - 1), "32", ""},
    };
    for (const Case& c : cases) {
        // The count is set before the window opens, and the window is closed at the end of each
        // round, so each case is shown by a newly opened window.
        Model().mPassKillCount_ = c.kills;
        UI_Token* pass = OpenPass();
        ASSERT_NE(pass, nullptr) << c.what;
        EXPECT_EQ(pass->Text_TMP_Level->text(), c.level) << c.what;
        // An empty tip is checked just at level 32, where the tip is hidden and the bar is full.
        // The case without kills also has an empty tip, but its tip is left unchecked.
        if (c.tip.empty() && c.level == "32") {
            EXPECT_FALSE(Shown(pass->Text_TMP_KillTips)) << c.what;
            EXPECT_FLOAT_EQ(pass->Token_Level_FillArea->fillAmount(), 1.0f) << c.what;
        } else if (!c.tip.empty()) {
            EXPECT_NE(pass->Text_TMP_KillTips->text().find(c.tip + " kills"), std::string::npos) << c.what;
        }
        EXPECT_EQ(pass->passItemList.size(), static_cast<std::size_t>(kLevels)) << c.what;
        EXPECT_TRUE(Shown(pass->Btn_ClaimAll)) << c.what;
        EXPECT_TRUE(Shown(Row(*pass, 0)->Img_Canlaim_Free)) << c.what;
        Click(pass->Btn_Back);
        RunFrames(2);
        ASSERT_FALSE(Window(UI_Token::kName)) << c.what;
    }
    EXPECT_GE(Model().mPassKillCount_, Levels().front().mKillCount_);
}

// A single claim marks its bit and grants at once; the second tap and a locked level grant nothing.
TEST_F(BattlePassWindowsTest, SingleClaimsMarkTheirBitAndGrantOnce) {
    // With the last level's total each of the 32 levels is reached, so the first and the last can
    // both be claimed below.
    Model().mPassKillCount_ = KillsTo(kLevels - 1);
    UI_Token* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    // The balance is taken before both taps; a second grant would make the sum below too large by
    // firstGold.
    const int gold = Model().GoldCount();
    const int firstGold = std::get<2>(Levels()[0].mNormalAward_);
    Row(*pass, 0)->ClaimFree();
    Row(*pass, 0)->ClaimFree();
    EXPECT_EQ(Model().mNormalPassBit_, 1);
    EXPECT_EQ(Model().GoldCount(), gold + firstGold);
    EXPECT_TRUE(GotItem());
    EXPECT_TRUE(Shown(Row(*pass, 0)->Img_GotRewoard_Free));
    EXPECT_FALSE(Shown(Row(*pass, 0)->Img_Canlaim_Free));
    CloseGotItem();

    Row(*pass, kLevels - 1)->ClaimFree();
    // Level 31 uses the sign bit of the int mask, which makes the value negative. The cast allows
    // a comparison with 0x80000001, that is bit 31 plus bit 0 from the first claim.
    EXPECT_EQ(static_cast<std::uint32_t>(Model().mNormalPassBit_), 0x80000001u);
    CloseGotItem();

    // The pass rewards wait for the pass; with it, level 0's diamonds.
    Row(*pass, 0)->ClaimToken();
    // Without the pass the claim leaves the mask alone and opens the offer instead.
    EXPECT_EQ(Model().mTokenPassBit_, 0);
    EXPECT_TRUE(Window(UI_TokenBuy_Popup::kName));
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_TokenBuy_Popup::kName, true);
    RunFrames(2);
    // The flag is set directly and no purchase is played, so the claim alone accounts for the
    // change in diamonds.
    Model().mHasPassToken_ = true;
    const int diamonds = Model().DiamondCount();
    Row(*pass, 0)->ClaimToken();
    EXPECT_EQ(Model().mTokenPassBit_, 1);
    EXPECT_EQ(Model().DiamondCount(), diamonds + std::get<2>(Levels()[0].mTokenAward_));
    const auto events = Events();
    // The claim is also reported as an event whose text is "value," followed by the amount
    // granted.
    EXPECT_NE(std::find(events.begin(), events.end(),
                        std::make_pair(std::string("battlepass_gems"),
                                       "value," + std::to_string(std::get<2>(Levels()[0].mTokenAward_)))),
              events.end());
}

// Claim all: both rewards of every reached level with the pass, pass reward first; only free ones without it.
TEST_F(BattlePassWindowsTest, ClaimAllTakesEveryReachedLevelPassRewardFirst) {
    // KillsTo(2) reaches levels 0, 1 and 2, so a full claim gives the mask 0b111.
    Model().mPassKillCount_ = KillsTo(2);
    UI_Token* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Click(pass->Btn_ClaimAll);
    // Without the pass the three free bits are set and the pass mask stays 0; with nothing left to
    // take, the button gives way to its disabled form.
    EXPECT_EQ(Model().mNormalPassBit_, 0b111);
    EXPECT_EQ(Model().mTokenPassBit_, 0);
    EXPECT_FALSE(Shown(pass->Btn_ClaimAll));
    EXPECT_TRUE(Shown(pass->Btn_ClaimAll_Dis));
    CloseGotItem();

    Model().mHasPassToken_ = true;
    // Clearing the free bits makes the same three levels claimable a second time, now together
    // with their pass rewards.
    Model().mNormalPassBit_ = 0;
    // The model was changed behind the open window, so it has to be refreshed before the claim
    // button can be used again.
    pass->RefreshUI();
    Click(pass->Btn_ClaimAll);
    EXPECT_EQ(Model().mNormalPassBit_, 0b111);
    EXPECT_EQ(Model().mTokenPassBit_, 0b111);
    UI_GotItem* got = GotItem();
    ASSERT_NE(got, nullptr);
    // Three levels with two rewards each make six entries, and the order check below relies on
    // that number.
    ASSERT_EQ(got->mItemDataList.size(), 6u);
    // Diamonds (the pass) then gold (free), level by level.
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(got->mItemDataList[i]);
        EXPECT_EQ(got->mItemDataList[i]->GetItemType(), i % 2 == 0 ? ItemType::eDiamond : ItemType::eGold) << i;
    }
}

// The offer's text: unlock while free rewards remain, max level once they are used up, except at exactly two.
TEST_F(BattlePassWindowsTest, TheOfferFromAPassRewardPicksItsText) {
    struct Case {
        const char* what;
        // Unsigned, because the case with all rewards claimed needs all 32 bits.
        std::uint32_t freeBits;
        bool lastTag;
    };
    const Case cases[] = {
        {"none claimed", 0, false},
        {"two claimed", 0b11, false},
        {"all but one", 0x7fffffffu, false},
        {"all claimed", 0xffffffffu, true},
    };
    Model().mPassKillCount_ = KillsTo(kLevels - 1);
    for (const Case& c : cases) {
        Model().mNormalPassBit_ = static_cast<int>(c.freeBits);
        UI_Token* pass = OpenPass();
        ASSERT_NE(pass, nullptr) << c.what;
        // The pass is not owned, so a tap on the pass reward of level 1 leads to the offer.
        Click(Row(*pass, 1)->Reward_Token);
        RunFrames(1);
        auto* offer = UI_Manager::GetInstance()->GetWindow<UI_TokenBuy_Popup>(UI_TokenBuy_Popup::kName);
        ASSERT_NE(offer, nullptr) << c.what;
        EXPECT_EQ(offer->mLastTag, c.lastTag) << c.what;
        EXPECT_EQ(Shown(offer->Text_MaxLevel), c.lastTag) << c.what;
        EXPECT_EQ(Shown(offer->Text_Unlock), !c.lastTag) << c.what;
        EXPECT_TRUE(Shown(offer->Text_Event_Time)) << c.what;
        // Both windows are closed before the next case, since the tag and the texts are to be
        // worked out again from the new mask.
        Click(offer->Btn_Close);
        Click(pass->Btn_Back);
        RunFrames(2);
        ASSERT_FALSE(Window(UI_TokenBuy_Popup::kName)) << c.what;
        ASSERT_FALSE(Window(UI_Token::kName)) << c.what;
    }
}

// Buying the pass: one empty-payload purchase; its result unlocks the pass rewards, asks the chest slots to
// look at their queue and closes the offer.
TEST_F(BattlePassWindowsTest, BuyingThePassUnlocksItsRewardsAndClosesTheOffer) {
    // The listener has to be in place before the purchase, or the message to the chest slots would
    // be missed.
    Listen(RefreshGroups::kChestBox_CheckOnQueue);
    UI_Token* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    auto* offer = Open<UI_TokenBuy_Popup>(UI_TokenBuy_Popup::kName);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(Shown(Row(*pass, 0)->CanClaim_Token));
    Click(pass->Btn_BuyToken);
    // The two buttons belong to different windows but sell the same product, so the second tap
    // must not start another payment while the first is open.
    Click(offer->Btn_YellowFull);  // one purchase in flight
    EXPECT_EQ(Pays(), 1u);
    int payId = 0;
    LastPayload(&payId);
    EXPECT_EQ(payId, Model().GetChargeInfoByType(BattlePass::kChargeType)->payID);
    BuyPass();
    RunFrames(1);
    EXPECT_TRUE(Model().mHasPassToken_);
    EXPECT_TRUE(Shown(pass->Text_TMP_Holder));
    EXPECT_FALSE(Shown(pass->Btn_BuyToken));
    EXPECT_TRUE(Shown(Row(*pass, 0)->CanClaim_Token));
    // What was heard is stored as the group's name, a colon and the argument; the argument is
    // empty here, so the text ends with the colon.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "ChestBox_CheckOnQueue:"), heard.end());
    EXPECT_FALSE(Window(UI_TokenBuy_Popup::kName));
    Click(pass->Btn_BuyToken);  // bought already
    EXPECT_EQ(Pays(), 1u);
}

// The season's end closes the window within 60 frames; without a season it does not stay open.
TEST_F(BattlePassWindowsTest, TheWindowClosesAtTheSeasonsEndAndWithoutASeason) {
    UI_Token* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    RunFrames(60);
    EXPECT_TRUE(Window(UI_Token::kName));
    // One second past the expiry set in SetUp. A stretch of 61 frames covers a check that runs
    // once in 60 frames, wherever in its cycle it stands.
    SetNow(kNow + 3601);
    RunFrames(61);
    EXPECT_FALSE(Window(UI_Token::kName));

    // The season and the award list are both removed, so that the list of the old season cannot
    // fill the window.
    Model().mBattlePassConfig = nullptr;
    Model().mCurPassAwardList.reset();
    OpenPass();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Token::kName));
    auto* offer = Open<UI_TokenBuy_Popup>(UI_TokenBuy_Popup::kName);
    ASSERT_NE(offer, nullptr);
    // The offer itself opens without a season; just its time text is hidden.
    EXPECT_FALSE(Shown(offer->Text_Event_Time));
}

}  // namespace
}  // namespace game
