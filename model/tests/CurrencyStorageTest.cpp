/*
 * Checks how the game model stores and spends gold, diamonds, stamina, tickets, items and
 * equipment. The fixture fills two sets of tables, hands them over with Load and then builds the
 * plane data, so a test starts from a model with its rows in place. Tests change the model and
 * compare balances and stored objects with the events recorded after Listen and the save or report
 * calls logged in calls. Events are recorded in order, so a test that compares them after a second
 * step clears them first or counts the whole run. Delayed work shows up only after RunSeconds or
 * RunFrames.
 */
#include "model/items/ArmorGoodData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/WeaponGoodData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Clock.h"

namespace game::modeltest {
namespace {

// Items 0 to 49, weapons 0 to 2 of qualities white, blue and blue, armor 0, planes 0 and 1.
class CurrencyStorageTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (int r = 0; r < 4; ++r) kesh.Put(29, r, "Q" + std::to_string(r));
        for (int r = 0; r < 50; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            vorn.Put(11, r, "I" + std::to_string(r));
        }
        // Row 9 is put a second time, now with links to weapon row 0 and armor row 0, each with a
        // count of 1. It has to follow the loop above, which puts a plain row 9.
        vorn.Put(11, 9, "I9", {}, {"EquitmentWeapon/W0|1", "EquitmentArmor/A0|1"});
        const char* weaponQuality[] = {"Q0", "Q2", "Q2"};
        for (int r = 0; r < 3; ++r) {
            kesh.Put(3, r, "W" + std::to_string(r), {{12, weaponQuality[r]}});
            vorn.Put(3, r, "W" + std::to_string(r));
        }
        kesh.Put(4, 0, "A0", {{12, "Q3"}});
        vorn.Put(4, 0, "A0");
        for (int r = 0; r < 2; ++r) {
            kesh.Put(1, r, "P" + std::to_string(r), {{4, "100"}});
            vorn.Put(1, r, "P" + std::to_string(r));
        }
        // Load comes after the last Put, and the plane data is built from the loaded rows.
        Load(kesh, vorn);
        model->InitAllPlaneData();
    }

    // Uses the enum value as the row in table 11. The item is only created here; a test stores it
    // by passing it to one of the add methods.
    std::shared_ptr<ItemData> Item(ItemType type, int count) {
        return std::dynamic_pointer_cast<ItemData>(model->CreateBaseItem(11, static_cast<int>(type), count, 1, 0));
    }
    // The cast gives null when the row is not equipment, so this is for weapon table 3 and armor
    // table 4.
    std::shared_ptr<BaseEquipmentData> Piece(int table, int row) {
        return std::dynamic_pointer_cast<BaseEquipmentData>(model->CreateBaseItem(table, row, 1, 1, 0));
    }
};

// A delayed gain reaches the balance at once, while the figure sent to the display leaves out what
// is still pending. From 700 gold, a gain of 100 gives 800; after steps of 30, 30 and 40 the
// pending part is 70, 40 and 0, so the display gets 730, 760 and 800. The final "default" event
// comes only when nothing is pending any more.
TEST_F(CurrencyStorageTest, DelayedGainIsPlayedOutIconByIcon) {
    Listen({"ChangeGoldOrDiamond", "default"});
    model->ChangeGoldOrDiamond(ItemType::eGold, 100, true);
    EXPECT_EQ(model->GoldCount(), 800);
    for (const int step : {30, 30, 40}) model->ChangeGoldOrDiamondShow(ItemType::eGold, step);
    using E = std::pair<std::string, std::string>;
    EXPECT_EQ(events, (std::vector<E>{{"ChangeGoldOrDiamond", "G:730"},
                                      {"ChangeGoldOrDiamond", "G:760"},
                                      {"ChangeGoldOrDiamond", "G:800"},
                                      {"default", ""}}));
    events.clear();
    model->ChangeGoldOrDiamond(ItemType::eDiamond, 20, true);
    // 20 diamonds are pending here, so a negative step does not fit and is ignored without an
    // event.
    model->ChangeGoldOrDiamondShow(ItemType::eDiamond, -5);  // opposite sign
    model->ChangeGoldOrDiamondShow(ItemType::eGold, 10);     // nothing pending
    model->ChangeGoldOrDiamondShow(ItemType::eMovieTicket, 10);
    EXPECT_TRUE(events.empty());
    // "D:5" is the balance of 20 less the 15 still pending. It also shows that the three ignored
    // calls left the pending amount alone.
    model->ChangeGoldOrDiamondShow(ItemType::eDiamond, 5);
    EXPECT_EQ(events, (std::vector<E>{{"ChangeGoldOrDiamond", "D:5"}}));
}

// The reset waits for its delay, and a new change during that time calls it off, so amounts that
// are still being shown are not dropped.
TEST_F(CurrencyStorageTest, PendingAmountsClearAfterTheDelayUnlessAChangeArrives) {
    Listen({"default"});
    model->ChangeGoldOrDiamond(ItemType::eGold, 100, true);
    model->ResetGoldAndDiamondShow(1);
    RunSeconds(0.5);
    // Arrives half a second into the one-second delay. The check runs 1.5 seconds after the reset
    // was asked for, and the full 110 is still pending.
    model->ChangeGoldOrDiamond(ItemType::eGold, 10, true);
    RunSeconds(1.0);
    EXPECT_EQ(model->ItemChangeDict().at(ItemType::eGold), 110);
    EXPECT_TRUE(events.empty());

    // This time nothing interrupts: the amounts are still there after 0.9 seconds and gone after
    // 1.1, with a single "default" event.
    model->ResetGoldAndDiamondShow(1);
    RunSeconds(0.9);
    EXPECT_FALSE(model->ItemChangeDict().empty());
    RunSeconds(0.2);
    EXPECT_TRUE(model->ItemChangeDict().empty());
    EXPECT_EQ(events.size(), 1u);
    // With the pending amounts cleared, a late step has nothing to play out and must not send
    // another event.
    model->ChangeGoldOrDiamondShow(ItemType::eGold, 10);
    EXPECT_EQ(events.size(), 1u);
}

// Regaining is timed from the stamp, so a spend below the maximum must keep it or the time already
// waited would be lost. A spend from the full 20 sets it to the present time in seconds.
TEST_F(CurrencyStorageTest, StaminaSpendRestartsTheRegainClockOnlyFromTheMaximum) {
    Listen({"Consume_Stamina"});
    model->maxStamina_ = 20;
    model->mStaminaTimeStamp_ = 5;
    // A stamp of -1 stands for the current time. The row starting at 10 has to run first, because
    // it expects the 5 set above and the second row overwrites it.
    for (const auto& [stamina, stamp] : std::vector<std::pair<int, std::int64_t>>{{10, 5}, {20, -1}}) {
        model->SetmStamina(stamina);
        model->ConsumeStorageItem(ItemType::ePower, 5, true, "");
        EXPECT_EQ(model->mStamina(), stamina - 5);
        EXPECT_EQ(model->mStaminaTimeStamp_, stamp < 0 ? engine::Clock::UtcNowMs() / 1000 : stamp);
    }
    EXPECT_EQ(events.back(), (std::pair<std::string, std::string>{"Consume_Stamina", "-5"}));
    // Either medal tag lifts the maximum from 20 to 30, whether its value is 1 or 2.
    for (const auto& [silver, gold, max] : std::vector<std::tuple<int, int, int>>{{0, 0, 20}, {1, 0, 30}, {0, 2, 30}}) {
        model->mMedalGotTag_ = silver;
        model->mMedalGotTagNew_ = gold;
        EXPECT_EQ(model->mMaxStamina_(), max);
    }
}

// The spend methods subtract without asking whether enough is there, so callers have to check
// first. Diamonds go from 0 to -30, while a ticket spend with no stack leaves the count at 0 and
// creates no entry.
TEST_F(CurrencyStorageTest, SpendsAreNotCheckedAgainstTheStock) {
    model->ConsumeDiamond("gem_Revive", 30);
    EXPECT_EQ(model->DiamondCount(), -30);
    model->ConsumeMovieTicket(1, "revive");
    EXPECT_EQ(model->GetMovieTicketCount(), 0);
    EXPECT_TRUE(model->GetAllItemDic().empty());

    Listen({"RefreshMovieTicket", "RefreshShow_AD"});
    model->AddItemToStorage(ItemType::eMovieTicket, 3, true);
    model->ConsumeMovieTicket(1, "revive");
    EXPECT_EQ(model->GetMovieTicketCount(), 2);
    // The total covers the add and the spend together; no frame is run in between.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "RefreshMovieTicket");
}

// While the flag is off the setters leave the balances as they are, here the starting 700 gold and
// 0 diamonds.
TEST_F(CurrencyStorageTest, DebugSettersNeedTheDebugTools) {
    model->SetGoldDebug(99999);
    model->SetDiamondDebug(99999);
    EXPECT_EQ(model->GoldCount(), 700);
    EXPECT_EQ(model->DiamondCount(), 0);
    GameRunningData::EnableDebugTools = true;
    model->SetGoldDebug(5);
    model->SetDiamondDebug(6);
    EXPECT_EQ(model->GoldCount(), 5);
    EXPECT_EQ(model->DiamondCount(), 6);
}

TEST_F(CurrencyStorageTest, ItemsStackByRowAndSpendsRemoveWholeStacks) {
    const auto first = Item(ItemType::eMaterialWeapon, 3);
    EXPECT_EQ(model->AddItemToStorage(first, true, false, ""), first);
    const auto second = Item(ItemType::eMaterialWeapon, 2);
    // The return value is the object passed in, not the stored stack: the 2 are added to first,
    // which then holds 5.
    EXPECT_EQ(model->AddItemToStorage(second, true, false, ""), second);
    const auto stored = model->GetStorageItemByType(ItemType::eMaterialWeapon);
    EXPECT_EQ(stored, first);
    EXPECT_EQ(stored->mCount_(), 5);
    EXPECT_EQ(model->GetAllItemList().size(), 1u);

    model->ConsumeStorageItem(ItemType::eMaterialWeapon, 4, true, "");
    EXPECT_EQ(stored->mCount_(), 1);
    model->ConsumeStorageItem(ItemType::eMaterialWeapon, 1, true, "");
    // At zero the stack leaves both the dictionary and the list, so the two must be kept in step.
    EXPECT_TRUE(model->GetAllItemDic().empty());
    EXPECT_TRUE(model->GetAllItemList().empty());
    // The lookup still returns an object with count 0 for a type that is not stored, so its count
    // can be read without a null check.
    EXPECT_EQ(model->GetStorageItemByType(ItemType::eMaterialWeapon)->mCount_(), 0);
    model->ConsumeStorageItem(ItemType::eMaterialAmor, 1, true, "");  // not stored: nothing
    EXPECT_TRUE(model->GetAllItemList().empty());
}

// Both paths raise the balance at once, but gold granted as an item object stays pending until it
// is played out, while gold added by type leaves nothing pending.
TEST_F(CurrencyStorageTest, CurrenciesWaitForThePlayOutOnlyWhenGrantedAsItems) {
    model->AddBaseItemToStorage(Item(ItemType::eGold, 50), true, "");
    EXPECT_EQ(model->GoldCount(), 750);
    EXPECT_EQ(model->ItemChangeDict().at(ItemType::eGold), 50);
    model->AddItemToStorage(ItemType::eGold, 50, true);
    EXPECT_EQ(model->GoldCount(), 800);
    // The entry stays in the dictionary with the value 0, unlike after the timed reset, which
    // empties it. Gold never becomes a stacked item.
    EXPECT_EQ(model->ItemChangeDict().at(ItemType::eGold), 0);
    EXPECT_TRUE(model->GetAllItemDic().empty());
}

TEST_F(CurrencyStorageTest, GrantsRouteByKind) {
    Listen({"UpdateShopUI_RefreshKeyCount", "EquipmentDataChangeTip"});
    const auto random = Item(ItemType::eRandEquip1, 2);
    // A count of 2 yields two pieces of equipment, yet the call returns the random item it was
    // given.
    EXPECT_EQ(model->AddBaseItemToStorage(random, true, ""), random);
    EXPECT_EQ(model->GetAllEquipmentList().size(), 2u);
    EXPECT_TRUE(model->GetAllItemDic().empty());  // the random item itself is not stacked

    model->AddItemToStorage(ItemType::eKeyGood, 1, true);
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         std::pair<std::string, std::string>{"UpdateShopUI_RefreshKeyCount", ""}),
              1);

    const auto plane = model->CreateBaseItem(1, 1, 1, 5, 5);
    EXPECT_EQ(plane->mConsumeExpCount_, 1);
    // The created item shares the plane record held in the dictionary, so unlocking through one is
    // seen through the other.
    EXPECT_EQ(std::dynamic_pointer_cast<PlaneItemData>(plane)->mPlaneData_, model->GetAllPlaneDataDic().at(1));
    // Null is the normal result for a plane and does not mean failure: the plane is marked as
    // owned instead.
    EXPECT_EQ(model->AddBaseItemToStorage(plane, true, ""), nullptr);
    EXPECT_TRUE(model->GetAllPlaneDataDic().at(1)->mGotTag_);
    EXPECT_EQ(model->AddBaseItemToStorage(model->CreateBaseItem(1, 0, 1, 1, 0), true, ""), nullptr);
    EXPECT_EQ(model->GetAllUnLockPlaneDataDic().size(), 2u);

    // A table that creates no item gives null, and the add method accepts null and passes it back.
    EXPECT_EQ(model->CreateBaseItem(6, 0, 1, 1, 0), nullptr);
    EXPECT_EQ(model->AddBaseItemToStorage(nullptr, true, ""), nullptr);
}

TEST_F(CurrencyStorageTest, EquippingKeepsOnePieceASlotAndTheBagSorts) {
    const auto w0 = Piece(3, 0), w1 = Piece(3, 1), w2 = Piece(3, 2);
    const auto armor = Piece(4, 0);
    // The pieces are added in an order that differs from the sorted one, so the lists below cannot
    // match by accident.
    for (const auto& p : {w0, w1, armor, w2}) model->AddEquipmentToStorage(p, true);
    model->AddItemToStorage(ItemType::eMaterialPlane, 2, true);
    // Keys are stored as well but do not appear in the bag list expected below.
    model->AddItemToStorage(ItemType::eKeyGood, 2, true);
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, w0);
    // Putting w1 in the occupied slot takes w0 off, which keeps one piece per slot.
    model->SetEquipmentToPos(EquipGoodPos::eWeapon, w1);
    EXPECT_FALSE(w0->mEquiped_);
    EXPECT_TRUE(w1->mEquiped_);
    EXPECT_EQ(model->GetLastEquipPos(), 0);
    EXPECT_EQ(model->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon), w1);
    EXPECT_EQ(model->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eArmor), nullptr);
    model->SetEquipmentToPos(EquipGoodPos::eArmor, armor);
    // The slot is filled now, but the result is still null because the piece is not of the
    // requested type.
    EXPECT_EQ(model->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eArmor), nullptr);

    // Quality high to low, then kind, then row high to low; equipped pieces stay out.
    EXPECT_EQ(model->GetAllEquipAndMaterial(GoodType::eNone),
              (std::vector<GameRunningData::ItemPtr>{w2, w0, model->GetStorageItemByType(ItemType::eMaterialPlane)}));
    // Unlike the bag, this list includes equipped pieces: the armor has quality row 3, w2 and w1
    // share row 2 and go by row number, and w0 has row 0.
    EXPECT_EQ(model->GetAllEquipmentList(), (std::vector<std::shared_ptr<BaseEquipmentData>>{armor, w2, w1, w0}));
    EXPECT_EQ(model->GetAllEquipAndMaterial(GoodType::eWeapon), (std::vector<GameRunningData::ItemPtr>{w2, w0}));

    // Taking a piece off only clears its mark; all four stay in storage.
    model->UnsetEquipmentFromPos(EquipGoodPos::eWeapon);
    EXPECT_FALSE(w1->mEquiped_);
    EXPECT_EQ(model->GetAllEquipmentList().size(), 4u);
    EXPECT_TRUE(model->mEquipedEquipmentDirty_);
}

TEST_F(CurrencyStorageTest, SpentDiamondTotalStopsAfter1999) {
    model->SetDiamondValue(5000);
    // The rows build on one running total, so their order matters. At 1999 a spend of 1 still
    // counts and brings the third mark; at 2000 the next 100 changes neither total nor marks,
    // though the balance still drops.
    for (const auto& [spend, total, marks] : std::vector<std::tuple<int, int, int>>{
             {500, 500, 1}, {1000, 1500, 2}, {499, 1999, 2}, {1, 2000, 3}, {100, 2000, 3}}) {
        model->ConsumeStorageItem(ItemType::eDiamond, spend, true, "");
        EXPECT_EQ(gm->mConsumeDiamondCount_, total);
        EXPECT_EQ(gm->mGemSpent500_ + gm->mGemSpent1000_ + gm->mGemSpent2000_, marks) << total;
    }
    EXPECT_EQ(model->DiamondCount(), 5000 - 2100);
}

TEST_F(CurrencyStorageTest, ChangesMarkTheirSaveSections) {
    using C = testsupport::Calls;
    // Created outside the table because one case stores this piece and a later one equips it.
    const auto piece = Piece(3, 0);
    // Each entry pairs an action with the exact calls it must log, in order. The cases share one
    // model: the first key also saves the other-info section, the second does not.
    const std::vector<std::pair<std::function<void()>, C>> cases{
        {[&] { model->AddItemToStorage(ItemType::eGold, 50, true); },
         {"doGetCoinReachValueDot(50)", "SaveGoldValue(true,false)", "Sync()"}},
        {[&] { model->AddItemToStorage(ItemType::ePower, 5, true); },
         {"SavePowerData(true,false)", "Sync()", "UpLoadUserData(false)"}},
        // A random item marks the item section once, for itself; its results are stored without a mark.
        {[&] { model->AddBaseItemToStorage(Item(ItemType::eRandEquip1, 2), true, ""); },
         {"RecordNewItem()", "RecordNewItem()", "RecordNewItem()", "SaveItemData(true,false)", "Sync()",
          "DoSaveGoodsGetValue()"}},
        {[&] { model->AddItemToStorage(ItemType::eKeyGood, 1, true); },
         {"SaveItemData(true,false)", "Sync()", "SaveOtherInfo(true,false)", "Sync()"}},
        {[&] { model->AddItemToStorage(ItemType::eKeyGood, 1, true); }, {"SaveItemData(true,false)", "Sync()"}},
        // Spent movie tickets are saved like every other spent item.
        {[&] { model->ConsumeMovieTicket(1, "revive"); },
         {"GoodsChangeByTypeDoDot(45,revive,-1,false)", "SaveItemData(true,false)", "Sync()"}},
        {[&] { model->ConsumeStorageItem(ItemType::eDiamond, 10, true, "gem_Revive"); },
         {"saveDotData(true,false)", "Sync()", "SaveGoldValue(true,false)", "Sync()"}},
        {[&] { model->AddEquipmentToStorage(piece, true); }, {"SaveEquipmentData(true,false)", "Sync()"}},
        {[&] { model->SetEquipmentToPos(EquipGoodPos::eWeapon, piece); }, {"SaveEquipmentData(true,false)", "Sync()"}},
        {[&] { model->AddItemToStorage(ItemType::eMaterialAmor, 1, false); }, {}},
        {[&] {
             // Stays off for the rest of the test, so this case has to be last. Without a loaded
             // archive the reports still go out, but nothing is marked for saving.
             gm->archiveLoaded = false;
             model->AddItemToStorage(ItemType::eGold, 5, true);
             model->ConsumeMovieTicket(1, "revive");
         },
         {"doGetCoinReachValueDot(5)", "GoodsChangeByTypeDoDot(45,revive,-1,false)"}},
    };
    // Each spent ticket counts for the daily video task.
    vorn.Put(46, 0, "WatchAD", {{1, ListCell(15)}, {2, "5"}, {5, "1"}});
    // The task row has to be in the tables before they are loaded again and the daily tasks are
    // built from them.
    Load(kesh, vorn);
    model->InitDailyTaskData();
    // Stocks the tickets that the two ticket cases spend.
    model->AddItemToStorage(ItemType::eMovieTicket, 5, false);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Drops the calls of set-up and of the previous case, so each comparison sees one action
        // only.
        calls.clear();
        cases[i].first();
        EXPECT_EQ(calls, cases[i].second) << "case " << i;
    }
    // Two cases spend one ticket each, and the one without a loaded archive counts too.
    EXPECT_EQ(model->GetDailyTaskDic().Find(DailyTaskType::eWatchAD)->mAchiveCount_, 2);
}

TEST_F(CurrencyStorageTest, ChestsAndTicketsRefreshOnTheNextFrame) {
    Listen({"RefreshShow_AD"});
    // Cleared first, so that finding it set below can only come from the grants.
    gm->IsChestItemDirty = false;
    model->AddItemToStorage(ItemType::eBronzeChest, 1, true);
    model->AddBaseItemToStorage(Item(ItemType::eMovieTicket, 2), false, "");
    EXPECT_TRUE(gm->IsChestItemDirty);
    calls.clear();
    EXPECT_TRUE(events.empty());
    // Two frames run, but the chest check and the ad refresh each happen once: the grants only
    // request them, and the request is used up.
    RunFrames(2);
    EXPECT_EQ(calls, (testsupport::Calls{"CheckChestData()"}));
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace game::modeltest
