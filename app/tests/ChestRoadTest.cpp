// The packaged main road with the chests on top: in the menu the road ends in, a ten legend chest paid with keys,
// ten single legend chests bought one after another in one window (the tenth the guaranteed one) and a gem-wheel
// spin and a lottery spin; a second process start finds the pieces, the guarantee counter, the next stake and the
// lottery's spins the first one left.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/chests/OpenOnceSAComponent.h"
#include "screens/chests/OpenTenSAComponent.h"
#include "screens/chests/UI_GemWheel.h"
#include "screens/chests/UI_OfferGift_LootEpic.h"
#include "screens/chests/UI_OpenChest.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

using game::GameManager;
using game::GameRunningData;
using game::ItemType;
using game::TreasureType;

// The state compared between the two starts, along with the first one's hash. The counters begin
// at -1 because 0 is a real result: a start that found no live manager cannot pass for one whose
// guarantee counter was reset.
struct Chests {
    std::size_t pieces = 0;
    int luckyDraws = -1;
    int stake = 0;
    int purples = 0;
    int grandTotal = -1;
    std::uint64_t hash = 0;  // the pieces drawn and the wheel's slot
    testsupport::PinnedFields fields;
};

// Steps the engine until `done` holds, for at most `frames` frames, by default 1200 or 20 seconds.
// The condition is tried before each frame, so one that already holds costs none.
bool StepUntil(const std::function<bool()>& done, int frames = 60 * 20) {
    for (int f = 0; f < frames; ++f) {
        if (done()) return true;
        engine::Runtime::Step(1.0 / 60.0);
    }
    // One more try, for a condition that the very last frame made true.
    return done();
}

class ChestRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    // One process life: the start, the optional work in the menu, a snapshot, then the quit. The
    // snapshot comes after `inMenu`, so in the first start it holds what the chests and spins
    // changed, and in the second what was loaded.
    static Chests Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                       const std::function<void(GameManager&, Chests&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road));
        Chests c;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm, c);
            c.pieces = gm->GetRunningData()->GetAllEquipmentList().size();
            c.luckyDraws = gm->mLuckyDrawDoTimes_;
            c.stake = gm->mConsumeGemCount_.Value();
            c.grandTotal = gm->mGrandTotalTimes_;
        }
        engine::Runtime::Quit();
        return c;
    }
};

// Opens the chest window and sets its type from the opening callback. The callback writes to a
// local, so the result depends on its running before OpenWindow returns; it is null when the
// callback did not run, and the callers assert on that.
game::UI_OpenChest* OpenChest(TreasureType type, bool keyOpen, game::ChestPayment paid) {
    game::UI_OpenChest* window = nullptr;
    game::OpenWindow<game::UI_OpenChest>(game::UI_OpenChest::kName, "PopUp", [&](game::UI_OpenChest& w) {
        window = &w;
        w.SetOpenType(type, keyOpen, paid);
    });
    return window;
}

TEST_F(ChestRoadTest, TheChestsStateOutlivesARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm, Chests& c) {
        GameRunningData& m = *gm.GetRunningData();
        std::uint64_t h = testsupport::BattleStateHash::Of(&c.fields);
        // Called once for each of the twenty pieces drawn. Type and index are packed into one
        // number, so type 3 with index 7 gives 3007; this stays unambiguous while indices are
        // below 1000. It also counts the purple pieces.
        const auto mixPiece = [&](const std::shared_ptr<game::BaseEquipmentData>& p) {
            const int piece = p->mDataTypeIndex_ * 1000 + p->mDataIndex_;
            c.fields.Mix(h, "piece", piece);
            c.purples += p->mQualityType_ == game::QualityType::ePurple;
        };
        gm.mOpenTreasureBoxTag_ = true;
        gm.mNotCallForceTudor_ = true;
        // Counts from zero whatever the road left, so that the tenth single chest below is the one
        // that reaches the guarantee.
        gm.mLuckyDrawDoTimes_ = 0;
        // Ten legend chests for ten keys.
        m.AddItemToStorage(ItemType::eKeyEpic, 10, false);
        // The keys are spent here, before the window opens; the payment passed to it names the
        // same ten.
        m.ConsumeStorageItem(ItemType::eKeyEpic, 10, true, "");
        game::UI_OpenChest* ten = OpenChest(TreasureType::eTreasureSuperLegend, true, {ItemType::eKeyEpic, 10});
        ASSERT_TRUE(ten);
        // The panel may not exist yet, so it is checked before its list. Waiting for all ten keeps
        // the loop below from mixing a partial draw.
        ASSERT_TRUE(StepUntil([&] { return ten->OpenTen && ten->OpenTen->mDataList.size() == 10; }));
        for (const auto& p : ten->OpenTen->mDataList) mixPiece(p);
        ten->OpenTen->Btn_Skip->onClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return ten->OpenTen->InSummary(); }));
        ten->OpenTen->Btn_Back->onClick().Invoke();
        // The next chest opens under the same window name, so this one has to be gone first.
        ASSERT_TRUE(StepUntil([] { return !game::UI_Manager::GetInstance()->IsWindowExist("UI_OpenChest"); }));

        // Ten single legend chests in one window, the first bought from the shop, nine bought again.
        m.AddItemToStorage(ItemType::eDiamond, 10000, false);
        game::UI_OpenChest* once = OpenChest(TreasureType::eTreasureLegend, false, {});
        ASSERT_TRUE(once);
        ASSERT_TRUE(StepUntil([&] { return once->OpenOnce && once->OpenOnce->mEquipmentData; }));
        // The first pass reads the piece of the chest the window was opened with; nine clicks on
        // the buy-again button bring the other nine.
        for (int k = 1; k <= 10; ++k) {
            // A chest is finished once its back button shows and no end callback is pending.
            // Reading sooner could mix the previous chest's piece a second time.
            ASSERT_TRUE(StepUntil([&] {
                return once->OpenOnce->Btn_Back->gameObject()->activeSelf() && !once->OpenOnce->OpenEndCallback;
            })) << k;
            mixPiece(once->OpenOnce->mEquipmentData);
            if (k < 10) once->OpenOnce->Btn_BuyAgain->onClick().Invoke();
        }
        // No chest is bought after the tenth, so the window still holds the tenth piece here.
        EXPECT_EQ(once->OpenOnce->mEquipmentData->mQualityType_, game::QualityType::ePurple) << "the tenth";
        once->OpenOnce->Btn_Back->onClick().Invoke();
        ASSERT_TRUE(StepUntil([] { return !game::UI_Manager::GetInstance()->IsWindowExist("UI_OpenChest"); }));

        // One gem-wheel spin on an event of the test's own.
        auto config = std::make_shared<GemWheelConfig>();
        // The event began a second ago and ends in an hour, both in milliseconds, so it is running
        // for the whole spin.
        config->set_starttime(gm.GetTimeStamp(true) - 1000);
        config->set_endtime(gm.GetTimeStamp(true) + 3'600'000);
        config->set_gemwheelcontrolcount(500);
        m.mGemWheelConfig_ = config;
        // Data the road already made is kept; only a missing record is created.
        if (!m.mGemWheelData_) m.mGemWheelData_ = std::make_shared<GemWheelData>();
        m.mGemWheelData_->set_remainbuynumber(5);
        // Cleared so that the positive stake waited for below must have been set after this point,
        // not left over from the road.
        gm.SetConsumGemCout(0);
        game::UI_GemWheel* wheel = nullptr;
        game::OpenWindow<game::UI_GemWheel>(game::UI_GemWheel::kName, "PopUp",
                                            [&](game::UI_GemWheel& w) { wheel = &w; });
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(StepUntil([&] {
            return wheel->Btn_Start && wheel->Btn_Start->gameObject()->activeSelf() && gm.mConsumeGemCount_.Value() > 0;
        }));
        // Mixed before the click, so the hash pins the result the wheel holds ahead of its spin.
        c.fields.Mix(h, "gem wheel result", static_cast<std::int64_t>(wheel->mRandResult_));
        wheel->Btn_Start->onClick().Invoke();
        // Shows that the click started a spin. Without this check, the wait for the flag to fall
        // would pass at once on a wheel that never moved.
        ASSERT_TRUE(wheel->mIsUpdate_);
        ASSERT_TRUE(StepUntil([&] { return !wheel->mIsUpdate_; }));
        c.fields.Mix(h, "diamonds", static_cast<std::int64_t>(m.DiamondCount()));

        // One lottery spin with a ticket, on the packaged lottery.
        ASSERT_TRUE(m.mEpicLotto);
        m.AddItemToStorage(ItemType::eLottoTicket, 1, false);
        game::UI_OfferGift_LootEpic* lottery = nullptr;
        game::OpenWindow<game::UI_OfferGift_LootEpic>(game::UI_OfferGift_LootEpic::kName, "PopUp",
                                                      [&](game::UI_OfferGift_LootEpic& w) { lottery = &w; });
        ASSERT_TRUE(lottery);
        ASSERT_TRUE(StepUntil([&] { return lottery->mTotalRatio > 0; })) << "the wheel is built";
        // The road may already have counted spins, so the check below is on the difference.
        const int spins = gm.mGrandTotalTimes_;
        lottery->Btn_Turn_1->onClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return lottery->Panel_GetReward && lottery->Panel_GetReward->Open(); }));
        EXPECT_EQ(gm.mGrandTotalTimes_, spins + 1);
        c.fields.Mix(h, "wheel slot", static_cast<std::int64_t>(lottery->mRandIndex));
        // Called once everything is drawn and before Boot quits the runtime, since the second
        // start is compared with what this one left behind.
        gm.UpLoadUserData(true);
        c.hash = h;
    };
    const Chests first = Boot(true, {}, inMenu);
    // The counter was set to 0 before any chest, and ten single chests bring it back to 0.
    EXPECT_EQ(first.luckyDraws, 0) << "the tenth single legend chest was the guaranteed one";
    // The tenth single chest accounts for one; at least one more has to come from the other
    // nineteen pieces.
    EXPECT_GE(first.purples, 2);
    // Keeps the comparison after the restart meaningful: with a stake of 0, a lost value would
    // look the same as a kept one.
    EXPECT_GT(first.stake, 0);
    EXPECT_EQ(first.fields.Moved("ChestRoad.First", first.hash, 8357422276824610784ull), "");

    // No menu callback this time, so nothing is opened or bought and the snapshot is purely what
    // was loaded.
    const Chests second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    // Compares how many pieces are owned, not which ones.
    EXPECT_EQ(second.pieces, first.pieces);
    EXPECT_EQ(second.luckyDraws, first.luckyDraws);
    EXPECT_EQ(second.stake, first.stake) << "a computed stake survives a restart";
    EXPECT_EQ(second.grandTotal, first.grandTotal) << "the lottery's spins survive a restart";
}

}  // namespace
