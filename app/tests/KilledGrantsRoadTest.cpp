// Take and give under a kill: a store purchase, killed at every file operation of its success handling, then
// started again and its result delivered again by the store (as stores do until a purchase is acknowledged),
// grants exactly once; each other path that takes something and gives something in return reaches the file with
// both or neither, wherever the process dies.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/links/ISaveLink.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TalentSkill.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyTaskData.h"
#include "model/records/LevelFund.h"
#include "model/records/SweepData.h"
#include "model/records/WeekTaskData.h"
#include "model/records/WorldBossConversion.h"
#include "persistence/ArchiveBase.h"
#include "persistence/config/Mailbox.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "protocol/Plane.pb.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/UI_OpenChest.h"
#include "screens/hangar/PlanePurchase.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/UI_Endless_Main.h"
#include "screens/modes/UI_Holiday_Christmas.h"
#include "screens/modes/UI_Task_Popup.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/UI_BuyEnergy_Popup.h"
#include "screens/offers/UI_OfferGift_LevelUp.h"
#include "screens/offers/UI_Token.h"
#include "screens/offers/WorldBossExchange.h"
#include "screens/road/RoadLog.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/LevelFundCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::GameManager;

constexpr std::int64_t kStartMs = 1'773'136'800'000;  // 2026-03-10 10:00 UTC
constexpr int kDiamondPack = 15;                      // the shop's first diamond pack

GameManager& Gm() {
    return *GameManager::GetInstance();
}

class KilledGrantsRoadTest : public apptest::RoadTest {
protected:
    // A later process start on the files as they are, a second after the last one's clock. The device flushes are
    // left out: the fault hook, not the device, decides what a killed process left.
    static bool Restart(const std::shared_ptr<engine::SdkBackend>& sdk) {
        const std::int64_t at = engine::Clock::UtcNowMs() + 1000;
        game::RoadLog road;
        const bool loaded = apptest::StartInProcess(false, road, sdk, [at] {
            engine::Clock::SetUtcMs(at);
            engine::Files::SetFlushEnabled(false);
        });
        apptest::StepRoad(road, apptest::OnPlayPage);
        apptest::UseTestPayloadKey();
        return loaded && apptest::OnPlayPage(road);
    }
    // A start that buys the shop's first diamond pack and ends while the store works, so the purchase is pending in
    // the file: the pay id and the payload the store was handed, which it sends back with its result.
    static std::optional<std::pair<int, std::string>> BuyAndEnd(const std::shared_ptr<engine::FakeSdk>& store) {
        if (!Restart(store)) return std::nullopt;
        const auto product = Gm().GetRunningData()->GetChargeInfoByType(kDiamondPack);
        store->ClearCalls();
        const engine::SdkCall* pay = product && Gm().PayChargePoint(*product) ? store->LastCall("pay") : nullptr;
        std::optional<std::pair<int, std::string>> bought;
        if (pay && pay->args.size() > 1) bought.emplace(product->payID, apptest::SdkText(pay->args[1]));
        engine::Runtime::Quit();
        return bought;
    }
    static void CloseDialogs() {
        for (int i = 0; i < 5; ++i) {
            for (const char* name : {"UI_GotItem", "UI_GotItem_HaveDesc"})
                if (game::UI_Manager::GetInstance()->IsWindowExist(name))
                    game::UI_Manager::GetInstance()->RemoveWindowByName(name, true, 0.0f);
            apptest::StepFrames(2);
        }
    }
};

// The store answers a purchase's success; a store that has not been acknowledged says it again at the next start.
void DeliverSuccess(int payId, const std::string& payload) {
    engine::Sdk::SendMessage(game::NimboSdkListener::kObjectName, "onPaymentSuccessWithPayload",
                             std::to_string(payId) + "|" + payload);
    apptest::StepFrames(3);
}

// The packaged road played to the menu on a store that takes the money and answers later, when the test delivers
// its result.
class KilledPurchaseRoadTest : public KilledGrantsRoadTest {
protected:
    void SetUp() override {
        KilledGrantsRoadTest::SetUp();
        game::RoadLog road;
        ASSERT_TRUE(apptest::PlayRoadToMenu(road, store, kStartMs));
        engine::Runtime::Quit();
    }
    testsupport::TempPersistentRoot data;
    std::shared_ptr<engine::FakeSdk> store = std::make_shared<engine::FakeSdk>();
};

TEST_F(KilledPurchaseRoadTest, AKillAtAnyFileOperationOfItsSuccessGrantsOnce) {
    int operations = 0;  // of the success handling, counted by the run killed nowhere
    std::int64_t due = 0;
    for (int kill = 0; kill <= operations; ++kill) {
        SCOPED_TRACE("killed at file operation " + std::to_string(kill) + " of " + std::to_string(operations));
        const auto bought = BuyAndEnd(store);
        ASSERT_TRUE(bought);
        const auto& [payId, payload] = *bought;

        ASSERT_TRUE(Restart(store));
        ASSERT_EQ(Gm().mPendingPayments_.size(), 1u) << "the purchase is pending in the file";
        const std::int64_t before = Gm().GetRunningData()->DiamondCount();
        int seen = 0;
        engine::Files::SetFaultHook([&](engine::FileOp, const std::string&) {
            return ++seen == kill ? engine::FaultAction::Stop : engine::FaultAction::Proceed;
        });
        DeliverSuccess(payId, payload);
        if (kill == 0) operations = seen;
        CloseDialogs();
        engine::Runtime::Quit();  // a killed process writes nothing more
        engine::Files::SetFaultHook(nullptr);

        ASSERT_TRUE(Restart(store));
        DeliverSuccess(payId, payload);  // the store's result again
        CloseDialogs();
        const std::int64_t got = Gm().GetRunningData()->DiamondCount() - before;
        if (kill == 0) {
            due = got;
            EXPECT_GT(due, 0);
            EXPECT_GT(operations, 0);
        } else {
            EXPECT_EQ(got, due) << "granted " << got << " where " << due << " was bought";
        }
        EXPECT_TRUE(Gm().mPendingPayments_.empty());
        engine::Runtime::Quit();
    }
}

// The success's write fails (a full disk): the grant and the purchase's end stay in memory, the game says so,
// and a repeated result grants nothing. Killed before any other write, the next start finds the purchase still
// pending and grants it once; after the next write, the file holds both.
TEST_F(KilledPurchaseRoadTest, AWriteThatFailsKeepsItInMemoryAndTheNextWriteCarriesIt) {
    for (const bool writtenLater : {false, true}) {
        SCOPED_TRACE(writtenLater ? "a later write succeeds" : "killed before any other write");
        const auto bought = BuyAndEnd(store);
        ASSERT_TRUE(bought);
        const auto& [payId, payload] = *bought;

        ASSERT_TRUE(Restart(store));
        const std::int64_t before = Gm().GetRunningData()->DiamondCount();
        engine::Files::SetFaultHook([](engine::FileOp op, const std::string&) {
            return op == engine::FileOp::Rename ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
        });
        log.Clear();
        DeliverSuccess(payId, payload);
        engine::Files::SetFaultHook(nullptr);
        EXPECT_EQ(log.Count("the grant and the purchase's end are kept in memory and the next write carries both"), 1u);
        CloseDialogs();
        const std::int64_t due = Gm().GetRunningData()->DiamondCount() - before;
        EXPECT_GT(due, 0);
        EXPECT_TRUE(Gm().mPendingPayments_.empty());
        DeliverSuccess(payId, payload);
        EXPECT_EQ(Gm().GetRunningData()->DiamondCount() - before, due) << "a repeated result grants nothing";
        if (writtenLater) Gm().SaveLink().SaveIfDirty();
        engine::Files::SetFaultHook([](engine::FileOp, const std::string&) { return engine::FaultAction::Stop; });
        engine::Runtime::Quit();
        engine::Files::SetFaultHook(nullptr);

        ASSERT_TRUE(Restart(store));
        EXPECT_EQ(Gm().mPendingPayments_.empty(), writtenLater);
        DeliverSuccess(payId, payload);
        CloseDialogs();
        EXPECT_EQ(Gm().GetRunningData()->DiamondCount() - before, due);
        EXPECT_TRUE(Gm().mPendingPayments_.empty());
        engine::Runtime::Quit();
    }
}

// A step that takes something and gives something in return, played by taps as a player would.
struct Exchange {
    const char* name;
    // In the model, before the step: what makes it possible; written to the file before the kill loop.
    std::function<void()> arm;
    // What the step's button runs, when it is not tapped (null: nothing), inside a frame as a tap is, after
    // `open`; then the taps: frames after the start of the step, and what is tapped.
    std::function<void()> press;
    std::vector<std::pair<int, const char*>> taps;
    int frames;                           // the step's length
    std::function<std::int64_t()> held;   // what the step takes from: less of it after
    std::function<std::int64_t()> owned;  // what it gives: more of it after
    // What the files do not hold (the server's configuration), set again at each start; null: nothing.
    std::function<void()> context = {};
    // A claim: the step tried again after the restart gives nothing more when the file has it, and gives it once
    // when the file does not.
    bool once = false;
    // The window the button is on, opened before the press (null: none).
    std::function<void()> open = {};
};

std::int64_t Items(game::ItemType type) {
    const auto& items = Gm().GetRunningData()->GetAllItemDic();
    const auto it = items.find(static_cast<int>(type));
    return it != items.end() && it->second ? it->second->mCount_() : 0;
}

std::int64_t Wealth() {
    std::int64_t sum = Gm().GetRunningData()->GoldCount() + Gm().GetRunningData()->DiamondCount();
    for (const auto& [row, item] : Gm().GetRunningData()->GetAllItemDic())
        if (item) sum += item->mCount_();
    return sum;
}

bool InInbox(const std::string& id) {
    const auto& mails = game::Mailbox::Emails();
    return std::any_of(mails.begin(), mails.end(), [&id](const Email& m) { return m.id() == id; });
}

// The first plane not owned yet that is sold for that currency.
game::PlayerPlaneData* UnownedPlane(game::PlayerPlaneData::UnlockType soldFor) {
    for (const auto& [row, plane] : Gm().GetRunningData()->GetAllPlaneDataDic())
        if (plane && !plane->mGotTag_ && plane->mCostType_() == static_cast<int>(soldFor)) return plane.get();
    return nullptr;
}

std::int64_t OwnedPlanes() {
    std::int64_t owned = 0;
    for (const auto& [row, plane] : Gm().GetRunningData()->GetAllPlaneDataDic()) owned += plane && plane->mGotTag_;
    return owned;
}

// A tap on a button as the player makes it: only a shown, enabled button answers.
void Tap(engine::Button* button) {
    if (button && button->gameObject()->activeInHierarchy() && button->IsInteractable()) button->onClick().Invoke();
}

template <class W>
W* Window(const char* name) {
    return game::UI_Manager::GetInstance()->GetWindow<W>(name, "PopUp");
}

template <class W>
W* OpenPopUp(const char* name) {
    W* window = nullptr;
    game::OpenWindow<W>(name, "PopUp", [&window](W& w) { window = &w; });
    apptest::StepFrames(3);
    return window;
}

template <class Map>
std::int64_t Unclaimed(Map& list) {
    const auto* task = apptest::FinishableTask(list);
    return task && !task->mGotTag_ ? 1 : 0;
}

void PassSeason() {
    apptest::OpenPassSeason(*Gm().GetRunningData());
}

std::int64_t Rewards() {
    return Wealth() + static_cast<std::int64_t>(Gm().GetRunningData()->GetAllEquipmentList().size());
}

game::WorldBossItemData* WorldBossEntry() {
    auto* list = game::WorldBossExchange::WeekList();
    return list && !list->empty() ? &list->front() : nullptr;
}

std::vector<Exchange> Exchanges() {
    return {
        {"a mail claimed: the mail for its rewards",
         {},
         {},
         {{0, "Icon2"},
          {70, "Btn_Unfold"},
          {190, "Btn_Mail"},
          {230, "Mail_Item(Clone)/Btn_Check"},
          {270, "Panel_Mail_Reward/Btn_Claim"},
          {370, "UI_GotItem/Btn_Close"},
          {430, "Panel_Mail_Inbox/Btn_Back"}},
         490,
         [] { return static_cast<std::int64_t>(InInbox("server_mail_1")); },
         Wealth},
        {"a gold chest opened with a key: the key for the pieces",
         [] {
             Gm().GetRunningData()->AddItemToStorage(game::ItemType::eKeyGood, 1, false);
             Gm().mOpenTreasureBoxTag_ = false;
         },
         [] {
             // The shop's key button: the key spent, then the chest window draws and grants.
             ASSERT_TRUE(game::chests::SpendKeys(game::TreasureType::eTreasureGold, 1));
             game::OpenWindow<game::UI_OpenChest>(game::UI_OpenChest::kName, "PopUp", [](game::UI_OpenChest& w) {
                 w.SetOpenType(game::TreasureType::eTreasureGold, true, {game::ItemType::eKeyGood, 1});
             });
         },
         {{590, "UI_OpenChest/OpenOnce/Btn_Back"}},
         660,
         [] { return Items(game::ItemType::eKeyGood); },
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->GetAllEquipmentList().size()); }},
        {"a plane bought for diamonds: the diamonds for the plane",
         [] { Gm().GetRunningData()->AddItemToStorage(game::ItemType::eDiamond, 10000, false); },
         [] {
             // The hangar's diamond button on the first plane sold for diamonds.
             game::PlayerPlaneData* plane = UnownedPlane(game::PlayerPlaneData::UnlockType::eDiamond);
             ASSERT_NE(plane, nullptr);
             ASSERT_TRUE(game::PlanePurchase::BuyWithDiamonds(*plane, {"gem_BuyPlane_{0}", "unluck_plane", true, true},
                                                              [plane] { game::PlanePurchase::GrantPlane(*plane); }));
         },
         {{60, "UI_GetNewPlane/Btn_Close"}},
         120,
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->DiamondCount()); },
         OwnedPlanes},
        {"a sweep collected: the finished sweep for its chests",
         [] {
             Gm().mEndlessMaxWave_ = std::max(Gm().mEndlessMaxWave_, 10);
             Gm().AddSweepTypeUnlockTag(game::SweepType::ST_endless);
             const auto sweep = std::make_shared<game::SweepData>();
             const auto now = static_cast<std::int64_t>(game::ServerClock::GetTimeStamp(true) / 1000);
             sweep->Init(0, now - 100, 10, game::SweepType::ST_endless, 0);
             Gm().GetRunningData()->AddSweepDataByType(game::SweepType::ST_endless, sweep);
         },
         [] {
             // The endless hub's claim button.
             auto* hub = game::UI_Manager::GetInstance()->GetWindow<game::UI_Endless_Main>(game::UI_Endless_Main::NAME);
             ASSERT_NE(hub, nullptr);
             hub->Btn_Sweep_ClaimReward->onClick().Invoke();
         },
         {},
         120,
         [] {
             return static_cast<std::int64_t>(Gm().GetRunningData()->GetSweepDataByType(game::SweepType::ST_endless) !=
                                              nullptr);
         },
         [] { return Items(game::ItemType::eBronzeChest); },
         {},
         false,
         [] {
             ASSERT_NE(game::OpenActivityPopUp(game::UI_Endless_Main::NAME), nullptr);
             apptest::StepFrames(2);
         }},
        {"a talent learned for gold: the gold for the talent",
         {},
         {},
         {{0, "Icon3"}, {60, "Btn_TalentUpgrade"}, {180, "UI_TalentUpgraded/Frame/Btn_Close"}},
         260,
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->GoldCount()); },
         [] {
             std::int64_t levels = 0;
             for (const auto& [type, talent] : Gm().GetRunningData()->GetAllTalentData())
                 if (talent) levels += talent->mLv_;
             return levels;
         }},
        {"gold bought in the shop for diamonds: the diamonds for the gold",
         [] { Gm().GetRunningData()->AddItemToStorage(game::ItemType::eDiamond, 10000, false); },
         [] {
             // The confirmation of the shop's second gold row.
             ASSERT_TRUE(game::CurrencyPacks::BuyGoldRow(1, "gem_DiamondShop"));
         },
         {{60, "UI_GotItem/Btn_Close"}},
         120,
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->DiamondCount()); },
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->GoldCount()); }},
        {"stamina bought for diamonds: the diamonds for the stamina",
         [] {
             Gm().GetRunningData()->AddItemToStorage(game::ItemType::eDiamond, 10000, false);
             Gm().mGemBuyEnergyLeftTimes_ = 1;
         },
         [] {
             auto* popup = Window<game::UI_BuyEnergy_Popup>(game::UI_BuyEnergy_Popup::kName);
             ASSERT_NE(popup, nullptr);
             Tap(popup->Btn_GemBuy.get());
         },
         {},
         120,
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->DiamondCount()); },
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->mStamina()); },
         {},
         false,
         [] { ASSERT_NE(OpenPopUp<game::UI_BuyEnergy_Popup>(game::UI_BuyEnergy_Popup::kName), nullptr); }},
        {"a plane bought for gold: the gold for the plane",
         [] { Gm().GetRunningData()->AddItemToStorage(game::ItemType::eGold, 10'000'000, false); },
         [] {
             // The hangar's gold button on the first plane sold for gold.
             game::PlayerPlaneData* plane = UnownedPlane(game::PlayerPlaneData::UnlockType::eGold);
             ASSERT_NE(plane, nullptr);
             ASSERT_TRUE(
                 game::PlanePurchase::BuyWithGold(*plane, [plane] { game::PlanePurchase::GrantPlane(*plane); }));
         },
         {{60, "UI_GetNewPlane/Btn_Close"}},
         120,
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->GoldCount()); },
         OwnedPlanes},
        {"a daily task claimed: the task for its activity points",
         [] { ASSERT_TRUE(apptest::FinishTask(Gm().GetRunningData()->GetDailyTaskDic())); },
         [] {
             auto* popup = Window<game::UI_Task_Popup>(game::UI_Task_Popup::kName);
             ASSERT_NE(popup, nullptr);
             const auto* task = apptest::FinishableTask(Gm().GetRunningData()->GetDailyTaskDic());
             for (auto* row : popup->dailyTaskItemList)
                 if (row && row->mTaskData == task) Tap(row->Btn_Claim.get());
         },
         {},
         120,
         [] { return Unclaimed(Gm().GetRunningData()->GetDailyTaskDic()); },
         [] { return static_cast<std::int64_t>(Gm().mDailyTaskActiveValue); },
         {},
         true,
         [] { ASSERT_NE(OpenPopUp<game::UI_Task_Popup>(game::UI_Task_Popup::kName), nullptr); }},
        {"a weekly task claimed: the task for its rewards",
         [] { ASSERT_TRUE(apptest::FinishTask(Gm().GetRunningData()->GetWeekTaskData())); },
         [] {
             auto* popup = Window<game::UI_Task_Popup>(game::UI_Task_Popup::kName);
             ASSERT_NE(popup, nullptr);
             const auto* task = apptest::FinishableTask(Gm().GetRunningData()->GetWeekTaskData());
             for (auto* row : popup->weekTaskItemList)
                 if (row && row->mTaskData == task) Tap(row->Btn_Claim.get());
         },
         {},
         120,
         [] { return Unclaimed(Gm().GetRunningData()->GetWeekTaskData()); },
         Rewards,
         {},
         true,
         [] {
             auto* popup = OpenPopUp<game::UI_Task_Popup>(game::UI_Task_Popup::kName);
             ASSERT_NE(popup, nullptr);
             if (popup->Btn_WeeklyTask) popup->Btn_WeeklyTask->SetIsOn(true);  // the weekly tab
             apptest::StepFrames(2);
         }},
        {"a pass level claimed: the level for its reward",
         [] {
             PassSeason();
             Gm().GetRunningData()->mNormalPassBit_ = 0;
             Gm().GetRunningData()->mPassKillCount_ = Gm().GetRunningData()->GetPassAwardList()->at(0).AcKillCount();
         },
         [] {
             auto* pass = Window<game::UI_Token>(game::UI_Token::kName);
             ASSERT_NE(pass, nullptr);
             ASSERT_FALSE(pass->passItemList.empty());
             Tap(pass->passItemList.front()->Reward_Free.get());
         },
         {},
         120,
         [] { return static_cast<std::int64_t>((Gm().GetRunningData()->mNormalPassBit_ & 1) == 0); },
         Rewards,
         PassSeason,
         true,
         [] { ASSERT_NE(OpenPopUp<game::UI_Token>(game::UI_Token::kName), nullptr); }},
        {"a fund level claimed: the level for its diamonds",
         [] {
             Gm().mBuyLevelFundTag_ = true;
             auto& ladder = Gm().GetRunningData()->GetLevelFundList();
             ASSERT_FALSE(ladder.empty());
             ladder.front().mGotTag_ = false;
             Gm().GetRunningData()->mRankLevel_ = std::max(Gm().GetRunningData()->mRankLevel_, ladder.front().mLevel_);
         },
         [] {
             for (auto* cell : engine::Object::FindObjectsOfType<game::LevelFundCell>())
                 if (cell->gameObject()->activeInHierarchy() && cell->mData && cell->mData->GetIndex() == 0)
                     Tap(cell->BtnClaim.get());
         },
         {},
         120,
         [] {
             const auto& ladder = Gm().GetRunningData()->GetLevelFundList();
             return static_cast<std::int64_t>(!ladder.empty() && !ladder.front().mGotTag_);
         },
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->DiamondCount()); },
         {},
         true,
         [] { ASSERT_NE(OpenPopUp<game::UI_OfferGift_LevelUp>(game::UI_OfferGift_LevelUp::kName), nullptr); }},
        {"a holiday exchange: the stockings for the reward",
         [] { Gm().GetRunningData()->AddItemToStorage(game::ItemType::eChristmasStocking, 10, false); },
         [] {
             auto* xmas = Window<game::UI_Holiday_Christmas>(game::UI_Holiday_Christmas::kName);
             ASSERT_NE(xmas, nullptr);
             ASSERT_TRUE(xmas->Exchange());
         },
         {},
         120,
         [] { return Items(game::ItemType::eChristmasStocking); },
         Rewards,
         {},
         false,
         [] {
             auto* xmas = OpenPopUp<game::UI_Holiday_Christmas>(game::UI_Holiday_Christmas::kName);
             ASSERT_NE(xmas, nullptr);
             xmas->RefreshExchangeMoreUI(0);
             xmas->SetMoreCount(1);
         }},
        {"the pass claimed whole: the levels for their rewards",
         [] {
             PassSeason();
             Gm().GetRunningData()->mHasPassToken_ = true;
             Gm().GetRunningData()->mNormalPassBit_ = 0;
             Gm().GetRunningData()->mTokenPassBit_ = 0;
             Gm().GetRunningData()->mPassKillCount_ = Gm().GetRunningData()->GetPassAwardList()->at(2).AcKillCount();
         },
         [] {
             auto* pass = Window<game::UI_Token>(game::UI_Token::kName);
             ASSERT_NE(pass, nullptr);
             Tap(pass->Btn_ClaimAll.get());
         },
         {},
         120,
         [] {
             // The first three levels' free and token rewards not claimed.
             const auto& m = *Gm().GetRunningData();
             return static_cast<std::int64_t>(6 - std::popcount(static_cast<unsigned>(m.mNormalPassBit_ & 7)) -
                                              std::popcount(static_cast<unsigned>(m.mTokenPassBit_ & 7)));
         },
         Rewards,
         PassSeason,
         true,
         [] { ASSERT_NE(OpenPopUp<game::UI_Token>(game::UI_Token::kName), nullptr); }},
        {"a world-boss exchange: the coins for the gold",
         [] {
             auto& week = Gm().GetRunningData()->mWorldBossConversionDic_[((Gm().mWeekIndex_ % 4) + 4) % 4];
             week.mWorldBossItemDataList_ = {game::WorldBossItemData(game::ItemData::CreateGoldItem(500), 100, 500, 5)};
             Gm().GetRunningData()->AddItemToStorage(game::ItemType::eWorldBossCoin, 250, false);
         },
         [] {
             // The exchange dialog's button, for one.
             game::WorldBossItemData* entry = WorldBossEntry();
             ASSERT_NE(entry, nullptr);
             ASSERT_TRUE(game::WorldBossExchange::Redeem(*entry, 1));
         },
         {{60, "UI_GotItem/Btn_Close"}},
         120,
         [] { return Items(game::ItemType::eWorldBossCoin); },
         [] { return static_cast<std::int64_t>(Gm().GetRunningData()->GoldCount()); }},
    };
}

class KilledExchangeRoadTest : public KilledGrantsRoadTest, public ::testing::WithParamInterface<std::size_t> {};

// What a step's file operations come to: all of them, and the whole writes of each save file (the rename that
// puts a new main copy in place).
struct FileTally {
    int operations = 0;
    int saveWrites = 0;
    int identityWrites = 0;
    void Count(engine::FileOp op, const std::string& path) {
        ++operations;
        if (op != engine::FileOp::Rename) return;
        const std::filesystem::path p(path);
        const std::string name = p.filename().string();
        if (p.parent_path().filename() != game::ArchiveBase::kFolder || name.find('.') != std::string::npos ||
            name.ends_with("temp") || name.ends_with("bak"))
            return;
        ++(name == "Uuid" ? identityWrites : saveWrites);
    }
};

// The step, from the taps its script names and its button.
void RunStep(const Exchange& step) {
    if (step.open) step.open();
    std::string script;
    const int start = engine::Time::frameCount() + 1;
    for (const auto& [at, target] : step.taps)
        script += "frame " + std::to_string(start + at) + " tap " + target + "\n";
    engine::InputScript::Parse(script, step.name);
    bool pressed = !step.press;
    const engine::SystemId press = engine::Runtime::AddSystem(engine::FramePhase::Input, "test.press", [&] {
        if (!std::exchange(pressed, true)) step.press();
    });
    apptest::StepFrames(step.frames);
    engine::Runtime::RemoveSystem(press);
}

// The clean run (killed nowhere) counts the step's file operations; then a kill at each of them, from the same
// files, and a restart: the step is on the file whole, or not at all. A claim tried again then gives it once.
TEST_P(KilledExchangeRoadTest, KilledAtAnyFileOperationTheFileHasBothSidesOrNeither) {
    const Exchange step = Exchanges().at(GetParam());
    SCOPED_TRACE(step.name);
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, apptest::PayingDevice(), kStartMs));
    engine::Runtime::Quit();
    const auto start = [&step] {
        const bool started = Restart(apptest::PayingDevice());
        if (started && step.context) step.context();
        return started;
    };
    ASSERT_TRUE(start());
    if (step.arm) step.arm();
    Gm().Sync();
    Gm().SaveLink().SaveArchiveData(true);
    Gm().SaveLink().SaveIfDirty();
    engine::Runtime::Quit();
    const std::filesystem::path armed = data.dir().string() + ".armed";
    std::filesystem::remove_all(armed);
    std::filesystem::copy(data.dir(), armed, std::filesystem::copy_options::recursive);

    int operations = 0;
    std::int64_t dueTaken = 0, dueGiven = 0;
    for (int kill = 0; kill <= operations; ++kill) {
        SCOPED_TRACE("killed at file operation " + std::to_string(kill) + " of " + std::to_string(operations));
        std::filesystem::remove_all(data.dir());
        std::filesystem::copy(armed, data.dir(), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(start());
        const std::int64_t held = step.held(), owned = step.owned();
        FileTally tally;
        engine::Files::SetFaultHook([&](engine::FileOp op, const std::string& path) {
            tally.Count(op, path);
            return tally.operations == kill ? engine::FaultAction::Stop : engine::FaultAction::Proceed;
        });
        RunStep(step);
        if (kill == 0) {
            operations = tally.operations;
            std::printf("[ measured ] %s: %d file operations, %d whole writes of the save, %d of the identity file\n",
                        step.name, tally.operations, tally.saveWrites, tally.identityWrites);
        }
        engine::Runtime::Quit();
        engine::Files::SetFaultHook(nullptr);

        ASSERT_TRUE(start());
        const std::int64_t taken = held - step.held(), given = step.owned() - owned;
        if (kill == 0) {
            dueTaken = taken;
            dueGiven = given;
            EXPECT_GT(taken, 0);
            EXPECT_GT(given, 0);
            EXPECT_GT(operations, 0);
        } else {
            const bool neither = taken == 0 && given == 0;
            const bool both = taken == dueTaken && given == dueGiven;
            EXPECT_TRUE(neither || both) << "took " << taken << " of " << dueTaken << ", gave " << given << " of "
                                         << dueGiven;
        }
        if (step.once) {
            RunStep(step);
            EXPECT_EQ(held - step.held(), dueTaken) << "tried again after the restart";
            EXPECT_EQ(step.owned() - owned, dueGiven) << "tried again after the restart";
        }
        engine::Runtime::Quit();
    }
    std::filesystem::remove_all(armed);
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledExchangeRoadTest, ::testing::Range<std::size_t>(0, Exchanges().size()));

}  // namespace
