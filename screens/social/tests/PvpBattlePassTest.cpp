/*
 * Exercises the PvP battle pass window against the packaged level table: what the header and rows
 * show, which rewards can be claimed, and how the rows borrow their glow effects from the pool.
 * Levels are keyed from 0 in code and shown from 1, so index 2 is level 3 on screen. Claims are
 * recorded as sets of level indexes in the model, one for free and one for token rewards, and the
 * fixture empties both. Tests call the claim methods twice in a row without a frame between them
 * to show that a reward is granted once.
 */
#include "controller/GameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/records/PvpBattlePass.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/social/PvpPass.h"
#include "screens/social/UI_PvpBattlePass.h"
#include "tests/support/ScreensTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

class PvpBattlePassTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        // A failed fatal check in SetUp keeps the test body from running, so the tests can rely on
        // at least four levels.
        ScreensTest::SetUp();
        // The packaged pass: 2, 2, 2, 3 … wins; free rewards of gold, token rewards of diamonds.
        ASSERT_GE(Model().mPvpBattlePassDic_.size(), 4u);
        Model().mNormalPvpPassBit_.clear();
        Model().mTokenPvpPassBit_.clear();
        Model().mHasPvpPassToken_ = false;
        // Four wins cover the first two levels (2 + 2) and leave the third, which needs 6 in
        // total, out of reach.
        gm->mPvpWins_ = 4;
    }
    UI_PvpBattlePass* Open() {
        auto* pass = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpBattlePass>(
            "UI_PvpBattlePass", "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        return pass;
    }
    // A path that does not exist reads as hidden, so a false result alone does not prove that the
    // node is there.
    static bool Shown(engine::Transform* row, const char* path) {
        engine::Transform* t = row->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // Takes away the reward dialog a claim leaves open, so that the next claim starts without it.
    void CloseGotItem() {
        UI_Manager::GetInstance()->RemoveWindowByName("UI_GotItem", true, 0);
        RunFrames(1);
    }
};

TEST_F(PvpBattlePassTest, HeaderRowsAndAFreeClaimGrantedOnceUnderADoubleTap) {
    UI_PvpBattlePass* pass = Open();
    ASSERT_NE(pass, nullptr);
    // With 4 wins, indexes 0 and 1 are complete, so the header stands at level 3 with 0 of its 2
    // wins made and 2 still to go.
    EXPECT_EQ(pass->Text_TMP_Level->text(), "3");
    EXPECT_EQ(pass->Text_TMP_LadderPassNum->text(), "0/2");
    EXPECT_EQ(pass->Text_WinTimes->text(), "2 more wins");
    ASSERT_EQ(pass->mPassItemList_.size(), Model().mPvpBattlePassDic_.size());
    engine::Transform* row0 = pass->mPassItemList_[0]->transform();
    engine::Transform* row2 = pass->mPassItemList_[2]->transform();
    EXPECT_TRUE(Shown(row0, "Reward_Free/Img_Canlaim_Free"));
    EXPECT_TRUE(Shown(row0, "Reward_Token/LockMask_Token")) << "no token: locked";
    EXPECT_TRUE(Shown(row2, "Reward_Free/LockMask_Free")) << "level 3 needs 6 wins";
    EXPECT_TRUE(pass->Btn_ClaimAll->gameObject()->activeSelf());
    EXPECT_TRUE(pass->Btn_BuyToken->gameObject()->activeSelf());

    const int gold = Model().GoldCount();
    pass->ClaimFree(0);
    pass->ClaimFree(0);
    RunFrames(1);
    EXPECT_EQ(Model().GoldCount(), gold + 500);
    EXPECT_TRUE(PvpPass::NormalClaimed(Model(), 0));
    EXPECT_TRUE(Shown(row0, "Reward_Free/Img_GotRewoard_Free"));
    CloseGotItem();
    // Index 2 needs 6 wins and there are 4, so the call must leave no claim record.
    pass->ClaimFree(2);
    EXPECT_FALSE(PvpPass::NormalClaimed(Model(), 2)) << "not reached";

    pass->ClaimAll();
    pass->ClaimAll();
    RunFrames(1);
    // 500 came from index 0 earlier. Index 1 is the one reached level still unclaimed, and it
    // gives the 600.
    EXPECT_EQ(Model().GoldCount(), gold + 500 + 600) << "claim-all takes only what is left, once";
    EXPECT_FALSE(pass->Btn_ClaimAll->gameObject()->activeSelf());
    EXPECT_TRUE(Model().mTokenPvpPassBit_.empty()) << "a non-holder claims no token rewards";
}

TEST_F(PvpBattlePassTest, AHolderClaimsTokenRewardsAndANonHoldersLastChanceIsFalseAtTwo) {
    Model().mHasPvpPassToken_ = true;
    UI_PvpBattlePass* pass = Open();
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->Btn_BuyToken->gameObject()->activeSelf());
    EXPECT_TRUE(pass->Text_TMP_Holder->gameObject()->activeSelf());
    const int diamonds = Model().DiamondCount();
    pass->ClaimToken(1);
    pass->ClaimToken(1);
    RunFrames(1);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 15);

    // LastChance is static and reads the model it is given, so the open window plays no part from
    // here on.
    Model().mHasPvpPassToken_ = false;
    Model().mNormalPvpPassBit_ = {0, 1};
    EXPECT_FALSE(UI_PvpBattlePass::LastChance(Model())) << "exactly two claimed";
    Model().mNormalPvpPassBit_ = {0, 1, 2};
    const int levels = static_cast<int>(Model().mPvpBattlePassDic_.size());
    // Three claimed levels pass the count that two did not, and the answer then depends on the
    // table's length. With the four or more levels SetUp insists on, the expected value works out
    // to false.
    EXPECT_EQ(UI_PvpBattlePass::LastChance(Model()), levels <= 3);
}

// Each row carries the pooled token glow beside its token reward; a key reward plays the key's loop.
TEST_F(PvpBattlePassTest, RowsPlaceTheTokenParticleAndLoopTheKeys) {
    // Has to run before the window opens, because the rows take their glows while they are being
    // built.
    GameProtoObjectsManager::InitWhenEngineStart();  // the prototypes' list, as a first scene load reads it
    UI_PvpBattlePass* pass = Open();
    ASSERT_NE(pass, nullptr);
    ASSERT_GT(pass->mPassItemList_.size(), 10u);
    PB_Bg_Reward_ItemSAComponent* row = pass->mPassItemList_[10].get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->mTokenParticle);
    engine::Transform* fx = row->mTokenParticle->transform();
    // Same parent and same local position put the glow exactly on the token reward, whatever the
    // row's own place in the list.
    EXPECT_EQ(fx->parent(), row->Reward_Token->transform()->parent());
    EXPECT_EQ(fx->localPosition(), row->Reward_Token->transform()->localPosition());
    EXPECT_FLOAT_EQ(fx->localScale().x, PB_Bg_Reward_ItemSAComponent::kParticleScale);
    auto* skelo = row->SkeloFree->GetComponent<engine::SkeletonGraphic>();
    // Checked step by step, since the animation name can be read only if track 0 has an entry
    // playing.
    ASSERT_TRUE(skelo && skelo->animationState() && skelo->animationState()->GetCurrent(0));
    EXPECT_EQ(skelo->animationState()->GetCurrent(0)->animationName(), "animation2") << "level 11 gives a key";
}

// Closing the window puts every row's glow back in its pool, hidden; reopening takes the same glows again.
TEST_F(PvpBattlePassTest, AClosedWindowsTokenGlowsGoBackToThePoolAndComeBackOnReopening) {
    GameProtoObjectsManager::InitWhenEngineStart();
    // Collects instance ids in a set, so two rows sharing one glow would make it smaller than the
    // row count. Comparing two sets also ignores which row got which glow.
    const auto glows = [](const UI_PvpBattlePass& pass) {
        std::set<int> ids;
        for (const auto& row : pass.mPassItemList_)
            if (row && row->mTokenParticle) ids.insert(row->mTokenParticle->GetInstanceID());
        return ids;
    };
    UI_PvpBattlePass* pass = Open();
    ASSERT_NE(pass, nullptr);
    const std::set<int> first = glows(*pass);
    ASSERT_EQ(first.size(), pass->mPassItemList_.size());
    // These references outlive the rows, which go away with the window, so the glows can still be
    // looked at after it has closed.
    std::vector<engine::Ref<engine::GameObject>> kept;
    for (const auto& row : pass->mPassItemList_) kept.emplace_back(row->mTokenParticle);
    // Counted while every glow is in use; the same total after reopening means the pool handed out
    // what it had.
    const int made = PoolManager::GetInstance()->ObjectCount();

    pass->CloseWindow();
    RunFrames(2);
    ASSERT_FALSE(Window("UI_PvpBattlePass"));
    for (const auto& glow : kept) {
        ASSERT_TRUE(glow) << "kept by the pool, not destroyed with its row";
        EXPECT_FALSE(glow->activeInHierarchy());
        EXPECT_EQ(glow->transform()->parent(), PoolManager::GetInstance()->transform());
    }

    pass = Open();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(glows(*pass), first);
    EXPECT_EQ(PoolManager::GetInstance()->ObjectCount(), made) << "no new glow made";
}

TEST_F(PvpBattlePassTest, LevelsThirtyTwoApartAreClaimedApart) {
    const auto& levels = Model().mPvpBattlePassDic_;
    ASSERT_GE(levels.size(), 34u) << "the packaged pass runs past 32 levels";
    // Sets the wins to exactly what index 33 needs, so both index 1 and index 33 are within reach.
    gm->mPvpWins_ = levels.at(33).mCurrentNeedAllWins_;
    UI_PvpBattlePass* pass = Open();
    ASSERT_NE(pass, nullptr);
    // 1 and 33 differ by 32, so they would share a bit if claims were kept in a 32-bit mask.
    // Claiming index 1 must leave index 33 unclaimed and still claimable.
    pass->ClaimFree(1);
    RunFrames(1);
    EXPECT_TRUE(PvpPass::NormalClaimed(Model(), 1));
    EXPECT_FALSE(PvpPass::NormalClaimed(Model(), 33));
    EXPECT_TRUE(PvpPass::HasClaimable(Model(), 33, gm->mPvpWins_));
    CloseGotItem();
    pass->ClaimFree(33);
    // Comparing the whole set also shows that no level other than these two was recorded.
    EXPECT_EQ(Model().mNormalPvpPassBit_, (std::set<int>{1, 33}));
}

}  // namespace
}  // namespace game
