/*
 * Opens the equipment detail popup on a stored or worn piece, presses its buttons and checks
 * slots, level, gold, material, refresh events and tracked reports. The fixture supplies the
 * popup, worn pieces, upgrade prices and bare slots. Equipping either fills a slot or hands the
 * piece over for a swap; upgrading pays both prices or neither. Model and game manager are shared
 * by all rounds of a looped test, so each loop resets what the round before left behind.
 */
#include "framework/Format.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "persistence/ArchiveData.h"
#include "persistence/SectionRegistry.h"
#include "screens/equipment/UI_Equip_Popup.h"
#include "screens/equipment/tests/EquipmentScreensTest.h"
#include "screens/offers/UI_OfferGift_UpgradeMaterial_Equip.h"
#include "tests/support/OnlineTest.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace game {
namespace {

using P = EquipGoodPos;

class UI_Equip_PopupTest : public equipmenttest::EquipmentScreensTest {
protected:
    // Shows the popup for a view of the piece and runs two frames, so that buttons and labels are
    // filled in before a test reads them. Answers null if the window did not open.
    UI_Equip_Popup* Detail(const std::shared_ptr<BaseEquipmentData>& piece, int pos = -1) {
        auto* popup = Open<UI_Equip_Popup>(UI_Equip_Popup::kName);
        if (!popup) return nullptr;
        popup->InitWithData(std::make_shared<EquipmentView>(piece), pos);
        RunFrames(2);
        return popup;
    }
    // Stores a piece of the table's first row and wears it at pos, without going through the
    // popup.
    std::shared_ptr<BaseEquipmentData> Equipped(int table, P pos) {
        auto piece = Stored(table, 0);
        Model().SetEquipmentToPos(pos, piece);
        return piece;
    }
    // Levels count from 1 and the rows of the upgrade table from 0: the price for leaving level 2
    // stands in row 1.
    static int Cost(int level, GameDataId column) {
        return BaseItemData::GetKeshData().GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, level - 1, column);
    }
    // Empties positions 1 to 7, every place that the routing cases below use.
    void ClearSlots() {
        for (int p = 1; p < 8; ++p) Model().UnsetEquipmentFromPos(static_cast<P>(p));
    }
};

// Where "Equip" puts a piece: the first free slot of its pair, else the page's swap; skill equipment below stage 8
// always replaces slot 6.
TEST_F(UI_Equip_PopupTest, EquipRoutesEachKindToItsSlotOrToTheSwap) {
    struct Case {
        const char* what;
        int table;
        int stage;
        std::vector<P> occupied;
        std::optional<P> slot;  // none: the swap panel
    };
    // A kind with two places fills the left one, then the right one, and asks for a swap when both
    // are taken. Armor has a single place, so a worn piece is replaced there without a swap. The
    // two skill cases differ only in the stage: with slot 6 taken, stage 5 replaces its piece and
    // stage 8 goes on to slot 7.
    const Case cases[] = {
        {"first chip", ItemTable::kMicrochip, 5, {}, P::eLeftMicrochip},
        {"second chip", ItemTable::kMicrochip, 5, {P::eLeftMicrochip}, P::eRightMicrochip},
        {"third chip: swap", ItemTable::kMicrochip, 5, {P::eLeftMicrochip, P::eRightMicrochip}, std::nullopt},
        {"second wingman", ItemTable::kWingman, 5, {P::eLeftWingman}, P::eRightWingman},
        {"third wingman: swap", ItemTable::kWingman, 5, {P::eLeftWingman, P::eRightWingman}, std::nullopt},
        {"skill at stage 5 replaces slot 6", ItemTable::kSkillEquipment, 5, {P::eLeftSkill}, P::eLeftSkill},
        {"skill at stage 8 into slot 7", ItemTable::kSkillEquipment, 8, {P::eLeftSkill}, P::eRightSkill},
        {"armor", ItemTable::kArmor, 5, {P::eArmor}, P::eArmor},
    };
    Listen(RefreshGroups::kUpdateEquipUI_LoadEquip);
    Listen(RefreshGroups::kUpdateEquipUI_ExchangeEquip);
    for (const Case& c : cases) {
        // Every round starts with bare slots, no recorded events and, further down, no pending
        // exchange piece. Otherwise the result of the case before could pass for the result of
        // this one.
        ClearSlots();
        events.clear();
        Model().mAchieveStage_ = c.stage;
        std::vector<std::shared_ptr<BaseEquipmentData>> before;
        for (const P pos : c.occupied) before.push_back(Equipped(c.table, pos));
        auto piece = Stored(c.table, 0);
        ASSERT_NE(piece, nullptr) << c.what;
        Model().mExchangeEquipData_ = nullptr;
        UI_Equip_Popup* popup = Detail(piece);
        ASSERT_NE(popup, nullptr) << c.what;
        popup->Btn_Equip->onClick().Invoke();
        if (c.slot) {
            // Compares the pointer, not the kind: the piece worn before comes from the same table
            // row and would look alike.
            EXPECT_EQ(Model().GetEquipmentByPos<BaseEquipmentData>(*c.slot), piece) << c.what;
            // The whole list is compared, so a second event, or one of the swap kind, fails the
            // case as well.
            EXPECT_EQ(events, std::vector<std::string>{RefreshGroups::kUpdateEquipUI_LoadEquip}) << c.what;
        } else {
            EXPECT_FALSE(piece->mEquiped_) << c.what << ": the slots wait for the page's arrow";
            // For a swap the popup only leaves the piece in mExchangeEquipData_ and raises the
            // exchange event; no slot changes yet.
            EXPECT_EQ(Model().mExchangeEquipData_, piece) << c.what;
            EXPECT_EQ(events, std::vector<std::string>{RefreshGroups::kUpdateEquipUI_ExchangeEquip}) << c.what;
        }
        // Gives the popup time to close by itself, so that the next round opens a new one.
        RunSeconds(1);
        EXPECT_FALSE(Window(UI_Equip_Popup::kName)) << c.what;
    }
}

// The equipment tutorial the tutorial chest starts ends at the first equip, once, and stays ended after a restart.
TEST_F(UI_Equip_PopupTest, TheFirstEquipEndsTheEquipmentTutorialForGood) {
    gm->mIsStartEquipment_ = true;
    // Bare slots let both wingmen below find a free place, left and then right, so neither equip
    // turns into a swap.
    ClearSlots();
    const auto equipOne = [&] {
        UI_Equip_Popup* popup = Detail(Stored(ItemTable::kWingman, 0));
        ASSERT_NE(popup, nullptr);
        popup->Btn_Equip->onClick().Invoke();
        RunSeconds(1);
    };
    equipOne();
    EXPECT_FALSE(gm->mIsStartEquipment_);
    // The second equip finds the tutorial already ended and must not report it again; the count
    // below is therefore 1 after two equips.
    equipOne();
    const auto events = testsupport::TrackedEvents(*sdk);
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         std::pair<std::string, std::string>{"First_Level20", "teach,Level8_Equip"}),
              1);

    const SaveOwners owners{*gm, Model()};
    ArchiveData archive("t");
    ASSERT_TRUE(SectionRegistry::Instance().Save("_mDotData_", owners, archive, true, true));
    // Turned on again after saving, so that the false read after loading can only come from the
    // archive.
    gm->mIsStartEquipment_ = true;
    ASSERT_TRUE(SectionRegistry::Instance().Load("_mDotData_", owners, archive));
    EXPECT_FALSE(gm->mIsStartEquipment_) << "restored as ended";
}

TEST_F(UI_Equip_PopupTest, AnEquippedWeaponOffersNeitherUnequipNorDismantle) {
    Model().mAchieveStage_ = 5;
    auto weapon = Stored(ItemTable::kWeapon, 0);
    weapon->mDismantle_ = true;
    Model().SetEquipmentToPos(P::eWeapon, weapon);
    // The weapon already sits in its slot and the popup gets position 0 instead of the default -1.
    // All three buttons must then be hidden.
    UI_Equip_Popup* popup = Detail(weapon, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->Btn_Equip));
    EXPECT_FALSE(Shown(popup->Btn_Unequip));
    EXPECT_FALSE(Shown(popup->Btn_Dismantle));
}

TEST_F(UI_Equip_PopupTest, UpgradePaysGoldAndMaterialAndAtTheCapShowsTheMaximum) {
    auto piece = Stored(ItemTable::kWeapon, 0);
    // One level below the cap, so that a single upgrade reaches it and the same test can check
    // both the payment and the look at the maximum.
    piece->mLv_ = piece->mLvUpMaxLvVal_ - 1;
    const int level = piece->mLv_.Value();
    const int gold = Cost(level, GameDataId::GD_ID_UpgradeUse_Gold_int);
    const int material = Cost(level, GameDataId::GD_ID_UpgradeUse_Material_int);
    // Gold is set 7 above the price and material 1 above it. The leftovers of exactly 7 and 1
    // prove the amounts taken; a stock that ended at zero could hide too high a price.
    Model().SetGoldValue(gold + 7);
    // Uses up whatever material the player already has, so that the amount added next is the whole
    // stock.
    Model().ConsumeStorageItem(ItemType::eMaterialWeapon, Owned(ItemType::eMaterialWeapon), false, "");
    Model().AddItemToStorage(ItemType::eMaterialWeapon, material + 1, false);
    UI_Equip_Popup* popup = Detail(piece);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->Mark_Hint_Upgrade));
    // Starting from 4, one upgrade makes 5, which is also the number expected in the tracked
    // report.
    gm->mUpgradeEquipTimes_ = 4;
    // Drops what was recorded while the popup opened, so that the save and the report found below
    // belong to the button press.
    sdk->ClearCalls();
    calls.clear();
    popup->Btn_Equip_Upgrade->onClick().Invoke();
    EXPECT_EQ(piece->mLv_.Value(), level + 1);
    EXPECT_EQ(Model().mGold.Value(), 7);
    EXPECT_EQ(Owned(ItemType::eMaterialWeapon), 1);
    // The upgrade is counted, the counter marked for saving and reported by the kind of player.
    EXPECT_EQ(gm->mUpgradeEquipTimes_, 5);
    EXPECT_TRUE(Called("saveDotData(true,false)"));
    const auto events = testsupport::TrackedEvents(*sdk);
    EXPECT_NE(std::find(events.begin(), events.end(),
                        std::pair<std::string, std::string>("normal_equipment_upgradetimes", "value,5")),
              events.end());
    // At the cap the maximum label takes the place of the upgrade button and of the material row.
    EXPECT_TRUE(Shown(popup->Text_TMP_LevelMax));
    EXPECT_FALSE(Shown(popup->Btn_Equip_Upgrade));
    EXPECT_FALSE(Shown(popup->UpgradeMaterial));
    RunSeconds(1);
    EXPECT_EQ(popup->Text_TMP_StatsDesc->text(), Format(Model().GetShowText(1), piece->GetAtkValue(0)))
        << "no per-level gain at the cap";
}

// Short of either, nothing is spent; the coin and the material counts turn red.
TEST_F(UI_Equip_PopupTest, ShortOfGoldOrMaterialSpendsNothing) {
    auto piece = Stored(ItemTable::kWeapon, 0, 2);
    // The piece is at level 2, so both prices are those for going from 2 to 3.
    const int gold = Cost(2, GameDataId::GD_ID_UpgradeUse_Gold_int);
    const int material = Cost(2, GameDataId::GD_ID_UpgradeUse_Material_int);
    struct Case {
        const char* what;
        int gold;
        int material;
    };
    // Each case lacks one thing and has the other to the exact unit: 2 gold too few with enough
    // material, then enough gold with 1 material too few. A refusal can thus be traced to a single
    // shortage.
    const Case cases[] = {{"short of gold", gold - 2, material}, {"short of material", gold, material - 1}};
    for (const Case& c : cases) {
        Model().SetGoldValue(c.gold);
        Model().ConsumeStorageItem(ItemType::eMaterialWeapon, Owned(ItemType::eMaterialWeapon), false, "");
        Model().AddItemToStorage(ItemType::eMaterialWeapon, c.material, false);
        UI_Equip_Popup* popup = Detail(piece);
        ASSERT_NE(popup, nullptr) << c.what;
        // True in the first case only. The coin text is then wrapped in the red tag, while in the
        // second case it is the bare price.
        const bool goldShort = c.gold < gold;
        EXPECT_EQ(popup->Text_TMP_CoinNum->text(),
                  goldShort ? "<color=#FF0000>" + std::to_string(gold) + "</color>" : std::to_string(gold))
            << c.what;
        // The material text must be red exactly when the coin text is not, since just one of them
        // is short in each case.
        EXPECT_EQ(popup->Text_TMP_MaterialName->text().find("<color=#FF0000>") != std::string::npos, !goldShort)
            << c.what;
        EXPECT_FALSE(Shown(popup->Mark_Hint_Upgrade)) << c.what;
        // The button can still be pressed when something is missing. The press must leave level,
        // gold and material as they were, including the one there was enough of.
        popup->Btn_Equip_Upgrade->onClick().Invoke();
        EXPECT_EQ(piece->mLv_.Value(), 2) << c.what;
        EXPECT_EQ(Model().mGold.Value(), c.gold) << c.what;
        EXPECT_EQ(Owned(ItemType::eMaterialWeapon), c.material) << c.what;
        // The window has to be gone before the next case, whose labels are drawn for other amounts
        // of gold and material.
        popup->Close(true);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A paying player short of material on a purple level-20 piece: nothing at open, the game's material pack of
// level 20 on close, and none in later windows while that offer stays recorded.
TEST_F(UI_Equip_PopupTest, APayingPlayerIsOfferedTheMaterialPackOnCloseOnce) {
    // A paying player with type 0 and the tag off: no material offer is recorded yet, so the first
    // close is free to make one.
    gm->mIsPayPlayer_ = true;
    gm->mEquipMTSupplyType_ = 0;
    gm->mEquipMTSupplyTag_ = false;
    Model().ConsumeStorageItem(ItemType::eMaterialWeapon, Owned(ItemType::eMaterialWeapon), false, "");
    auto piece = Stored(ItemTable::kWeapon, 0, 20);
    // The cap is lifted to 30 so that a level-20 piece can still be upgraded and the missing
    // material matters. Quality is set by hand, so the test does not depend on that of the first
    // weapon row.
    piece->mLvUpMaxLvVal_ = 30;
    piece->mQualityType_ = QualityType::ePurple;
    // Looks the window up anew on each call, so it can be asked before and after the close; null
    // means that the pack is not open.
    const auto offer = [] {
        return UI_Manager::GetInstance()->GetWindow<UI_OfferGift_UpgradeMaterial_Equip>(
            UI_OfferGift_UpgradeMaterial_Equip::kName);
    };
    int offers = 0;
    // Both rounds open the same piece with the same empty stock. What differs is
    // mEquipMTSupplyType_: 0 before the first close, the weapon type afterwards, which keeps the
    // second close from offering again.
    for (int round = 0; round < 2; ++round) {
        UI_Equip_Popup* popup = Detail(piece);
        ASSERT_NE(popup, nullptr);
        RunSeconds(1.5);
        EXPECT_EQ(offer(), nullptr) << "none at open";
        popup->Btn_Equip_Close->onClick().Invoke();
        RunSeconds(1);
        if (UI_OfferGift_UpgradeMaterial_Equip* pack = offer()) {
            ++offers;
            EXPECT_EQ(pack->mType, static_cast<int>(GoodType::eWeapon));
            EXPECT_EQ(pack->mLevel, 20);
            EXPECT_TRUE(pack->mIsPopWithEquipPage_);
            // Takes the pack away without a purchase, so that any pack found in the second round
            // would be a new offer. The recorded type outlives the window, as the last check
            // shows.
            UI_Manager::GetInstance()->RemoveWindowByName(UI_OfferGift_UpgradeMaterial_Equip::kName, true, 0);
            RunFrames(1);
        }
    }
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(gm->mEquipMTSupplyType_, static_cast<int>(GoodType::eWeapon));
}

}  // namespace
}  // namespace game
