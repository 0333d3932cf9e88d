#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"

#include <nlohmann/json.hpp>

namespace game::modeltest {
namespace {

constexpr std::uint64_t kNowMs = 1'719'835'200'000;
constexpr std::int64_t kNow = 1'719'835'200;

// Boxes: row 0 of 3600 s holding gold (its gold link first, a diamond link after), row 1 of 600 s and row 2 of
// 300 s holding diamonds; row 3 draws the weapon W0 (weight 50) or W1 (weight 9).
class TimeLimitBoxTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        kesh.Put(29, 0, "White");
        for (int r = 0; r < 2; ++r) {
            kesh.Put(3, r, "W" + std::to_string(r), {{8, "10"}, {12, "White"}});
            vorn.Put(3, r, "W" + std::to_string(r));
        }
        for (int r = 0; r < 6; ++r) kesh.Put(11, r, "I" + std::to_string(r));
        kesh.Put(43, 0, "Bronze", {{0, "Box_0"}, {2, "3600"}, {3, "6"}, {7, "100"}, {8, "20"}},
                 {"Item/I4|150", "Item/I5|3|9"});
        kesh.Put(43, 1, "Gold", {{2, "600"}}, {"Item/I5|20|50"});
        kesh.Put(43, 2, "Epic", {{2, "300"}}, {"Item/I5|20|50"});
        kesh.Put(43, 3, "Draw", {{2, "60"}}, {"Item/I4|10", "EquitmentWeapon/W0|50", "EquitmentWeapon/W1|9"});
        // The countdown formats as the show texts (a text without a translation reads as itself).
        const char* formats[] = {"{0}d", "{0}h", "{0}m", "{0}s"};
        for (int r = 0; r < 30; ++r)
            vorn.Put(20, r, "T" + std::to_string(r), {{0, r >= 23 && r <= 26 ? formats[r - 23] : "Text"}});
        Load(kesh, vorn);
        gm->mSyncTime_ = kNowMs;
        gm->mTimeLimitBoxTipsTag_ = true;
        Listen({"ChestBox_RefreshBoxState", "ChestBox_BoxFlyToEmail"});
    }
    TimeLimitBox Box(int row, TimeLimitBoxState state, std::int64_t openedAgo, bool queued = false) {
        TimeLimitBox box;
        box.Init(row);
        box.mState_ = state;
        box.mOpenTime_ = kNow - openedAgo;
        box.mQueueTag_ = queued;
        return box;
    }
};

TEST_F(TimeLimitBoxTest, TheRecordReadsItsRowAndItsFirstItemLinkOnly) {
    TimeLimitBox box;
    box.Init(0);
    EXPECT_EQ(box.mCostTime_, 3600);
    EXPECT_EQ(box.mCostDiamond_, 6);
    EXPECT_EQ(box.mGoldCount_, 100);
    EXPECT_EQ(box.mGoldFloatCount_, 20);
    EXPECT_EQ(box.mBaseGoldCount_, 150);
    EXPECT_EQ(box.mDiamondMinCount_, 0);  // the diamond link comes after the gold one
    EXPECT_EQ(box.mDiamondMaxCount_, 0);
    box.Init(1);
    EXPECT_EQ(box.mDiamondMinCount_, 20);
    EXPECT_EQ(box.mDiamondMaxCount_, 50);
}

TEST_F(TimeLimitBoxTest, TheSavedObjectTakesEachKeyOfItsKind) {
    TimeLimitBox box;
    box.Init(1);
    box.mNewTag_ = true;
    struct Case {
        const char* json;
        bool read;
        int index;
        TimeLimitBoxState state;
        bool isNew;
    };
    for (const Case c :
         {Case{R"({"BoxState": 2})", true, 1, TimeLimitBoxState::eReadyOpen, true},
          Case{R"({"BoxNewTag": 1})", true, 1, TimeLimitBoxState::eLocked, true},
          Case{R"({"BoxNewTag": false, "BoxOpenTime": 5000000000})", true, 1, TimeLimitBoxState::eLocked, false},
          Case{R"({"BoxIndex": 0, "BoxState": 1})", true, 0, TimeLimitBoxState::eTiming, true},
          Case{R"({"BoxIndex": 9, "BoxState": 2})", false, 1, TimeLimitBoxState::eLocked, true},
          Case{R"({"BoxState": 7})", false, 1, TimeLimitBoxState::eLocked, true},
          Case{R"([1, 2])", false, 1, TimeLimitBoxState::eLocked, true}}) {
        TimeLimitBox copy = box;
        EXPECT_EQ(copy.InitWithJsonObj(nlohmann::json::parse(c.json)), c.read) << c.json;
        EXPECT_EQ(copy.mIndex_, c.index) << c.json;
        EXPECT_EQ(copy.mState_, c.state) << c.json;
        EXPECT_EQ(copy.mNewTag_, c.isNew) << c.json;
    }
    nlohmann::ordered_json saved;
    TimeLimitBox read;
    ASSERT_TRUE(box.Visit(saved));
    ASSERT_TRUE(read.InitWithJsonObj(nlohmann::json::parse(saved.dump())));
    EXPECT_EQ(read.mIndex_, 1);
    EXPECT_EQ(read.mCostTime_, 600);
}

TEST_F(TimeLimitBoxTest, ANewBoxTakesTheFirstFreeSlotOrGoesToTheMailList) {
    auto& slots = model->GetTimeLimitBoxDic();
    slots[0] = Box(0, TimeLimitBoxState::eLocked, 0);
    slots[2] = Box(0, TimeLimitBoxState::eLocked, 0);
    model->AddTimeLimitBoxToStorage(1);
    ASSERT_TRUE(slots.count(1));
    EXPECT_EQ(slots[1].mIndex_, 1);
    slots[3] = Box(0, TimeLimitBoxState::eLocked, 0);
    model->AddTimeLimitBoxToStorage(2);
    ASSERT_EQ(model->GetEmailTimeBoxList().size(), 1u);
    EXPECT_EQ(model->GetEmailTimeBoxList()[0], (std::pair<int, std::int64_t>{2, kNow}));
    EXPECT_EQ(events, (decltype(events){{"ChestBox_RefreshBoxState", "1"}, {"ChestBox_BoxFlyToEmail", "2"}}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SaveTimeLinitBoxData(true)"), 2);

    // Before the chest tutorial a new box opens in 5 s.
    slots.clear();
    gm->mTimeLimitBoxTipsTag_ = false;
    model->AddTimeLimitBoxToStorage(0);
    EXPECT_EQ(slots[0].mCostTime_, 5);
}

// The results store the battle's boxes in order: a free slot, then the mail list; a row the table lacks is stored
// nowhere, and the list is empty after.
TEST_F(TimeLimitBoxTest, TheBattlesBoxesGoToSlotsThenMailAndARowTheTableLacksNowhere) {
    auto& slots = model->GetTimeLimitBoxDic();
    for (const int pos : {0, 1, 2}) slots[pos] = Box(0, TimeLimitBoxState::eLocked, 0);
    for (const int row : {1, 9, 2}) model->AddBattleTimeLimitBox(row);
    model->StoreBattleTimeLimitBoxes();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[3].mIndex_, 1);
    EXPECT_EQ(model->GetEmailTimeBoxList(), (std::vector<std::pair<int, std::int64_t>>{{2, kNow}}));
    EXPECT_TRUE(model->GetBattleTimeLimitBox().empty());
    EXPECT_EQ(log.Count("AddTimeLimitBoxToStorage: no box of row 9", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(events, (decltype(events){{"ChestBox_RefreshBoxState", "3"}, {"ChestBox_BoxFlyToEmail", "2"}}));
}

TEST_F(TimeLimitBoxTest, MailBoxesLastOneDay) {
    model->GetEmailTimeBoxList() = {{0, kNow - 86400}, {1, kNow - 86401}, {2, kNow}};
    const auto& kept = model->CheckEmailTimeBoxData();
    EXPECT_EQ(kept, (std::vector<std::pair<int, std::int64_t>>{{0, kNow - 86400}, {2, kNow}}));
}

TEST_F(TimeLimitBoxTest, TheQueuedBoxStartsWhenTheRunningOneFinishedWithThePass) {
    struct Case {
        int queuedRow;
        bool pass;
        TimeLimitBoxState queuedState;
        std::int64_t queuedLeft;
    };
    for (const Case c :
         {Case{1, true, TimeLimitBoxState::eTiming, 200}, Case{2, true, TimeLimitBoxState::eReadyOpen, 0},
          Case{1, false, TimeLimitBoxState::eLocked, 0}}) {
        auto& slots = model->GetTimeLimitBoxDic();
        slots.clear();
        slots[0] = Box(0, TimeLimitBoxState::eTiming, 4000);
        slots[1] = Box(c.queuedRow, TimeLimitBoxState::eLocked, kNow, true);
        model->mHasPassToken_ = c.pass;
        model->CheckTimeLimitBoxData();
        EXPECT_EQ(slots[0].mState_, TimeLimitBoxState::eReadyOpen);
        EXPECT_EQ(slots[1].mState_, c.queuedState) << c.queuedRow << c.pass;
        EXPECT_EQ(slots[1].mQueueTag_, !c.pass);
        if (c.queuedState == TimeLimitBoxState::eTiming) {
            EXPECT_EQ(slots[1].mCostTime_ - (kNow - slots[1].mOpenTime_), c.queuedLeft);
        }
    }
}

TEST_F(TimeLimitBoxTest, SlotOperationsOnAnEmptySlotDoNothing) {
    model->UnlockTimeLimitBox(2);
    model->TimeLimitBoxTimingOver(2);
    model->OpenTimeLimitBox(2);
    model->QueueTimeLimitBox(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(events.empty());

    auto& slots = model->GetTimeLimitBoxDic();
    slots[0] = Box(0, TimeLimitBoxState::eLocked, 0);
    slots[1] = Box(1, TimeLimitBoxState::eLocked, 0);
    model->QueueTimeLimitBox(1);
    model->UnlockTimeLimitBox(0);
    EXPECT_EQ(slots[0].mState_, TimeLimitBoxState::eTiming);
    EXPECT_EQ(slots[0].mOpenTime_, kNow);
    model->mHasPassToken_ = true;
    model->TimeLimitBoxTimingOver(0);
    EXPECT_EQ(slots[0].mState_, TimeLimitBoxState::eReadyOpen);
    EXPECT_EQ(slots[1].mState_, TimeLimitBoxState::eTiming);
    // Without an opening window to grant it the chest stays in its slot.
    model->OpenTimeLimitBox(0);
    EXPECT_TRUE(slots.count(0));
}

TEST_F(TimeLimitBoxTest, APieceOwnedMoreThanTwiceComesTenTimesLessOften) {
    const auto add = [&](int row, int times) {
        for (int i = 0; i < times; ++i)
            model->GetAllEquipmentList().push_back(
                std::dynamic_pointer_cast<BaseEquipmentData>(model->CreateBaseItem(3, row, 1, 1, 0)));
    };
    // The draw at 5 of the weights: W0 while its weight is 50, W1 once it is 5 (then W1's 9 follows).
    for (const auto& [owned, row] : std::vector<std::pair<int, int>>{{2, 0}, {3, 1}}) {
        model->GetAllEquipmentList().clear();
        add(0, owned);
        add(1, 5);  // weight 9 is never reduced
        const int sum = owned > 2 ? 5 + 9 : 50 + 9;
        engine::Random::Script({(5 + 0.5) / sum});
        const auto piece = model->GetEquipFromTimeLimitBox(3);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->mDataIndex_, row) << owned;
    }
    EXPECT_EQ(model->GetEquipFromTimeLimitBox(1), nullptr);
    EXPECT_TRUE(log.Contains("GetEquipFromTimeLimitBox-Err!"));
}

TEST_F(TimeLimitBoxTest, TheCountdownText) {
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {90061, "1d 1h"}, {86400, "1d"}, {3605, "1h"}, {3660, "1h 1m"}, {125, "2m 5s"}, {120, "2m"}, {59, "59s"}})
        EXPECT_EQ(model->GetTimeStr(seconds), text) << seconds;
}

}  // namespace
}  // namespace game::modeltest
