// The packaged main road, then, in the menu it ends in, the clock-driven offers: the battle pass bought, a
// battle's kills counted and every reward claimed; silver VIP bought and moved up to gold; a timed chest
// unlocked, timed out and opened. A second process start finds the pass, its claims and the chest's rewards.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/links/OpenWindow.h"
#include "online/OnlineLink.h"
#include "online/OnlineSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/BattlePass.h"
#include "screens/offers/UI_Token.h"
#include "screens/offers/UI_Vip.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

using game::GameManager;
using game::GameRunningData;

constexpr int kSuccess = 1;

// What one process start leaves behind, copied out by value so that two starts can be compared
// after their runtimes have quit. The hash and the fields are filled only by the menu step, so
// they keep their defaults in a start that has none.
struct Kept {
    bool pass = false;
    int normalBits = 0;
    int tokenBits = 0;
    int kills = 0;
    int gold = 0;
    int diamonds = 0;
    std::size_t chests = 0;
    int medal = 0;
    std::uint64_t hash = 0;
    testsupport::PinnedFields fields;
};

class PassAndChestRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60.0);
    }
    // Plays the store's part after a buy button was pressed: it finds the pay id by charge type
    // and reports success through both payment callbacks, the payload one first. The charge type
    // must have a record, since the lookup is dereferenced at once.
    static void Succeed(GameManager& gm, int chargeType) {
        const int payId = gm.GetRunningData()->GetChargeInfoByType(chargeType)->payID;
        gm.OnlineLink().OnPaymentResultWithPayload(kSuccess, payId, "");
        gm.OnlineLink().OnPaymentResult(kSuccess, payId);
        Frames(2);
    }
    // The pointer is caught by the opening callback and stays null if that never runs, so callers
    // assert on it. The callback writes to a local, so it has to run before this returns.
    template <class W>
    static W* Open(const char* name) {
        W* window = nullptr;
        game::OpenWindow<W>(name, "PopUp", [&window](W& w) { window = &w; });
        Frames(2);
        return window;
    }
    static void CloseAll() {
        game::UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        Frames(2);
    }

    // The snapshot is taken after the menu step and before Quit, while the running data is still
    // there. A failed ASSERT inside the menu step returns from that lambda alone, so the snapshot
    // and Quit still happen. Without a live manager the defaults come back.
    static Kept Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                     const std::function<void(GameManager&, Kept&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road));
        Kept k;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm, k);
            const GameRunningData& m = *gm->GetRunningData();
            k.pass = m.mHasPassToken_;
            k.normalBits = m.mNormalPassBit_;
            k.tokenBits = m.mTokenPassBit_;
            k.kills = m.mPassKillCount_;
            k.gold = m.GoldCount();
            k.diamonds = m.DiamondCount();
            k.chests = const_cast<GameRunningData&>(m).GetTimeLimitBoxDic().size();
            // The higher of the two tags counts, so 0 and 2 give 2.
            k.medal = std::max(m.mMedalGotTag_, m.mMedalGotTagNew_);
        }
        engine::Runtime::Quit();
        return k;
    }
};

TEST_F(PassAndChestRoadTest, ThePassItsClaimsAndAnOpenedChestOutliveARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm, Kept& k) {
        engine::Sdk::SetBackend(std::make_shared<engine::FakeSdk>());
        // The payload cipher the store's purchases are sent with.
        game::OnlineSettings settings = game::OnlineSettings::Get();
        settings.payloadKey = "0123456789abcdef0123456789abcdef";
        settings.payloadIv = "000102030405060708090a0b0c0d0e0f";
        // The settings above are a local copy, so the key and IV take effect only here.
        game::OnlineSettings::Set(settings);
        GameRunningData& m = *gm.GetRunningData();
        // The hash starts from the state before the purchases; the values mixed in at the end
        // build on it, and their order is part of the pinned result.
        std::uint64_t h = testsupport::BattleStateHash::Of(&k.fields);
        gm.mNotCallForceTudor_ = true;
        CloseAll();

        // A season of the packaged table, bought, then a battle's kills through the third level.
        apptest::OpenPassSeason(m);
        auto* pass = Open<game::UI_Token>(game::UI_Token::kName);
        ASSERT_NE(pass, nullptr);
        pass->Btn_BuyToken->onClick().Invoke();
        Succeed(gm, game::BattlePass::kChargeType);
        ASSERT_TRUE(m.mHasPassToken_);
        // Index 2 is the third level. Setting the count to its threshold reaches levels 0 to 2,
        // which gives the claim bits 1 + 2 + 4 = 0b111 expected below.
        m.mPassKillCount_ = m.GetPassAwardList()->at(2).AcKillCount();
        // The count was written straight into the model, so the open window is refreshed before
        // claiming.
        pass->RefreshUI();
        pass->Btn_ClaimAll->onClick().Invoke();
        Frames(2);
        CloseAll();

        // Silver bought through the trial button, then moved up to gold by the store's change.
        m.mMedalGotTag_ = 0;
        // Both tags are cleared because the snapshot takes the higher one; a 2 left in either
        // would meet the later check without a purchase.
        m.mMedalGotTagNew_ = 0;
        auto* vip = Open<game::UI_Vip>(game::UI_Vip::kName);
        ASSERT_NE(vip, nullptr);
        vip->Btn_SubTrial->onClick().Invoke();
        Succeed(gm, game::UI_Vip::kSilverType);
        EXPECT_TRUE(gm.IsSilverVip());
        vip->Btn_UpgradeGold->onClick().Invoke();
        Succeed(gm, game::UI_Vip::kGoldType);
        EXPECT_TRUE(gm.IsGoldVip());
        CloseAll();

        // A timed chest unlocked, its hour passed, and opened.
        gm.mTimeLimitBoxTipsTag_ = true;
        // With no other chest left, the new one is the only entry, and a count of 0 at the end
        // means that opening removed it.
        m.GetTimeLimitBoxDic().clear();
        m.AddTimeLimitBoxToStorage(0);
        m.UnlockTimeLimitBox(0);
        const int hour = m.GetTimeLimitBoxDic().at(0).mCostTime_;
        // The cost is in seconds and the clock in milliseconds: a cost of 3600 moves it on by
        // 3,600,000.
        game::ServerClock::SetNetTime(game::ServerClock::GetTimeStamp(true) + static_cast<std::uint64_t>(hour) * 1000);
        m.TimeLimitBoxTimingOver(0);
        // Read just before opening, so the difference mixed below is the chest's gold alone.
        const int gold = m.GoldCount();
        m.OpenTimeLimitBox(0);
        Frames(2);
        k.fields.Mix(h, "normal pass bits", static_cast<std::int64_t>(m.mNormalPassBit_));
        k.fields.Mix(h, "token pass bits", static_cast<std::int64_t>(m.mTokenPassBit_));
        k.fields.Mix(h, "gold gained", static_cast<std::int64_t>(m.GoldCount() - gold));
        k.fields.Mix(h, "timed boxes", static_cast<std::int64_t>(m.GetTimeLimitBoxDic().size()));
        k.hash = h;
        CloseAll();
        gm.UpLoadUserData(true);
    };
    const Kept first = Boot(true, {}, inMenu);
    EXPECT_TRUE(first.pass);
    EXPECT_EQ(first.normalBits, 0b111);
    EXPECT_EQ(first.tokenBits, 0b111);
    EXPECT_EQ(first.chests, 0u);
    EXPECT_EQ(first.medal, 2);
    EXPECT_EQ(first.fields.Moved("PassAndChestRoad.First", first.hash, 522842389727384019ull), "");

    // This start doesn't replay the road and has no menu step, so what it reports was loaded, not
    // earned again. The empty check comes first because back() needs at least one screen.
    const Kept second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    EXPECT_EQ(second.pass, first.pass);
    EXPECT_EQ(second.normalBits, first.normalBits);
    EXPECT_EQ(second.tokenBits, first.tokenBits);
    EXPECT_EQ(second.kills, first.kills);
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.diamonds, first.diamonds);
    EXPECT_EQ(second.chests, 0u);
}

}  // namespace
