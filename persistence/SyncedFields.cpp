/*
 * Ties members of GameManager to fields of the protobuf messages Person and UD, one table row per
 * pair. The Field template turns three member pointers into plain functions that copy a value into
 * the message, copy it back, or change it for a test. WriteSynced and ReadSynced get a table
 * through the two accessors and run its functions row by row. The tables are constant and hold no
 * player state: the controller and the message come in as arguments on each call.
 */
#include "persistence/SyncedFields.h"

#include "controller/GameManager.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"

#include <type_traits>

namespace game {
namespace {

// Left without a body, so a Get that is not a const member function without parameters stops the
// build instead of yielding a wrong message type.
template <class>
struct MessageOf;
// Matches a getter's type and takes the class out of it: for `bool (Person::*)() const`, R is bool
// and Msg is Person. That is why a row in the tables need not name its message.
template <class Msg, class R>
struct MessageOf<R (Msg::*)() const> {
    using type = Msg;
};

// The field `Member` of the controller, carried by the message's `Get` and `Set`.
template <auto Member, auto Get, auto Set>
constexpr auto Field(std::string_view key) {
    using Msg = typename MessageOf<decltype(Get)>::type;
    using V = std::remove_cvref_t<decltype(std::declval<GameManager&>().*Member)>;
    // Member, Get and Set are template arguments, so the lambdas capture nothing and can convert
    // to the function pointers in SyncedField. The key is only viewed, not copied, so it must
    // outlive the table, as a string literal does. On the way back the value is cast to the
    // member's own type, since the getter may return another one.
    return SyncedField<Msg>{
        key,
        [](const GameManager& c, Msg& m) { (m.*Set)(c.*Member); },
        [](GameManager& c, const Msg& m) { c.*Member = static_cast<V>((m.*Get)()); },
        [](GameManager& c) {
            // Adding 3 would not do for a bool: true + 3 converts back to true, and the round trip
            // would show no change. Flipping always changes it, while a number such as 0 becomes
            // 3.
            if constexpr (std::is_same_v<V, bool>)
                c.*Member = !(c.*Member);
            else
                c.*Member += 3;
        },
    };
}

using GM = GameManager;
using P = Person;

// Get and Set of a row must belong to the same message field. The compiler does not check this,
// and a mixed pair would write one field and read another.
const SyncedField<Person> kPerson[] = {
    Field<&GM::mEquipMenuOpenTag_, &P::isopenequipmenu, &P::set_isopenequipmenu>("EquipMenuOpenTag"),
    Field<&GM::mBoughtDiamondTag_, &P::isfirstbuydiamond, &P::set_isfirstbuydiamond>("BoughtDiamondTag"),
    Field<&GM::mGetTreasureKeyTag_, &P::isgettreasurekeytag, &P::set_isgettreasurekeytag>("GetTreasureKeyTag"),
    Field<&GM::mOpenTreasureBoxTag_, &P::isopentreasureboxtag, &P::set_isopentreasureboxtag>("OpenTreasureBoxTag"),
    Field<&GM::mEquipItemTipsTag_, &P::isshowequipitemtipstag, &P::set_isshowequipitemtipstag>("EquipItemTipsTag"),
    Field<&GM::mEquipPopUpTipsTag_, &P::isshowequippopuptipstag, &P::set_isshowequippopuptipstag>("EquipPopUpTipsTag"),
    Field<&GM::mTalentMenuTipsTag_, &P::isshowtalentmenutipstag, &P::set_isshowtalentmenutipstag>("TalentMenuTipsTag"),
    Field<&GM::mActivityMenuOpenTag_, &P::isactivitymenuopentag, &P::set_isactivitymenuopentag>("ActivityMenuOpenTag"),
    Field<&GM::mShopClickTipsTag_, &P::isshowshopclicktipstag, &P::set_isshowshopclicktipstag>("ShopClickTipsTag"),
    Field<&GM::mBattleTutorialMoveTag_, &P::isshowbattletutorialmovetag, &P::set_isshowbattletutorialmovetag>(
        "BattleTutorialMoveTag"),
    Field<&GM::mStage3TeachTag_, &P::isstage3teachtag, &P::set_isstage3teachtag>("Stage3TeachTag"),
    Field<&GM::mGetDropExpTeachTag_, &P::isgetdropexpteachtag, &P::set_isgetdropexpteachtag>("GetDropExpTeachTag"),
    Field<&GM::mTalentTimeCollectTeachTag_, &P::talenttimecollectteachtag, &P::set_talenttimecollectteachtag>(
        "TalentTimeCollectTeachTag"),
    Field<&GM::mPlaySecondTimesGame_, &P::playsecondtimesgametag, &P::set_playsecondtimesgametag>(
        "PlaySecondTimesGame"),
    Field<&GM::mIsCanOpenIllegalWarZoneTag_, &P::iscanopenillegalwarzonetag, &P::set_iscanopenillegalwarzonetag>(
        "IsCanOpenIllegalWarZoneTag"),
    Field<&GM::mEquipComposeTeachTag_, &P::equipcomposeteachtag, &P::set_equipcomposeteachtag>("EquipComposeTeachTag"),
    Field<&GM::mEquipComposeDropTag_, &P::equipcomposedroptag, &P::set_equipcomposedroptag>("EquipComposeDropTag"),
    Field<&GM::mUpgradePlaneTag_, &P::upgradeplanetag, &P::set_upgradeplanetag>("UpgradePlaneTag"),
    Field<&GM::mIsGetDailyAdReward, &P::isgetadreward, &P::set_isgetadreward>("IsGetDailyAdReward"),
    Field<&GM::mDrawOnceEpicLottoTag_, &P::epiclottodrawoncetag, &P::set_epiclottodrawoncetag>("DrawOnceEpicLottoTag"),
};

// A getter of Person would not compile here, because its row would be a SyncedField<Person>. The
// key cannot be derived from the member's name: mOpenEpicBoxNoPurpleTimes_ goes under
// "OpenEpicBoxProtect-OpenTimes".
const SyncedField<UD> kUd[] = {
    Field<&GM::mIsPayPlayer_, &UD::ispayplayer, &UD::set_ispayplayer>("IsPayPlayer"),
    Field<&GM::mDropEquipMaxCount_, &UD::dropequipmaxcount, &UD::set_dropequipmaxcount>("DropEquipMaxCount"),
    Field<&GM::mAdTurntableTimes, &UD::adturntabletimes, &UD::set_adturntabletimes>("AdTurntableTimes"),
    Field<&GM::mEveryDayFirstPlayStage_, &UD::everydayfirstplaystage, &UD::set_everydayfirstplaystage>(
        "EveryDayFirstPlayStage"),
    Field<&GM::mOpenEpicBoxNoPurpleTimes_, &UD::openepicboxprotecttimes, &UD::set_openepicboxprotecttimes>(
        "OpenEpicBoxProtect-OpenTimes"),
    Field<&GM::mOpenEpicProtectLevel, &UD::openepicboxprotectlevel, &UD::set_openepicboxprotectlevel>(
        "OpenEpicBoxProtect-Level"),
    Field<&GM::mComeBackTag_, &UD::comebacktag, &UD::set_comebacktag>("ComeBackTag"),
    Field<&GM::mComeBackStateNum_, &UD::comebackstatenum, &UD::set_comebackstatenum>("ComeBackStateNum"),
    Field<&GM::mGemBuyEnergyLeftTimes_, &UD::gembuyenergylefttimes, &UD::set_gembuyenergylefttimes>(
        "GemBuyEnergyLeftTimes"),
    Field<&GM::mLootEpicTicketFreeGetTag_, &UD::lootepicticketfreegettag, &UD::set_lootepicticketfreegettag>(
        "LootEpicTicketFreeGetTag"),
    Field<&GM::mSuperValueEquipQuality_, &UD::supervalueequipquality, &UD::set_supervalueequipquality>(
        "SuperValueEquipQuality"),
    Field<&GM::mEndlessTutorValue_, &UD::endlesstutorvalue_, &UD::set_endlesstutorvalue_>("EndlessTutorValue"),
    Field<&GM::mBuyLevelFundTag_, &UD::paylevelfundtag, &UD::set_paylevelfundtag>("BuyLevelFundTag"),
    Field<&GM::mCanPopDailyGiftTag_, &UD::canpopdailygifttag, &UD::set_canpopdailygifttag>("CanPopDailyGiftTag"),
};

}  // namespace

// Returns a view of the static table, so nothing is copied and callers may keep the span.
std::span<const SyncedField<Person>> SyncedPersonFields() {
    return kPerson;
}

std::span<const SyncedField<UD>> SyncedUdFields() {
    return kUd;
}

}  // namespace game
