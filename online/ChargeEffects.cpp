/*
 * Maps each kind of purchase to the steps it sets off besides its payload, as one constant table.
 * Small constexpr builders make single steps and whole lists, so kinds that behave alike share a
 * list. The table only describes the work: nothing here runs a step. A caller finds a row by the
 * kind's number and takes its steps in order. Each list has five slots, and the unused ones hold
 * eNone, which stands for no step.
 */
#include "online/ChargeEffects.h"

#include "controller/GameManager.h"
#include "ui/RefreshGroups.h"
#include "ui/WindowNames.h"

#include <algorithm>

namespace game {
namespace {

using Op = ChargeStep::Op;
using GM = GameManager;
using T = ChargeType;

constexpr ChargeStep Do(Op op, int arg = 0) {
    return {op, arg};
}
constexpr ChargeStep Close(const char* window) {
    return {Op::eClose, 0, window};
}
constexpr ChargeStep Event(const char* name) {
    return {Op::eEvent, 0, name};
}
constexpr ChargeStep Save(const char* section) {
    return {Op::eSave, 0, section};
}
// Holds a pointer to a member, not to a live flag, so the table can be constant and needs a
// GameManager only when the step is run.
constexpr ChargeStep Flag(bool GM::*flag) {
    return {Op::eFlag, 0, nullptr, flag};
}

constexpr const char* kPackEvent = RefreshGroups::kRefreshFighterPackAndSuperValuePack;

constexpr ChargeSteps kDiamondPack = {Do(Op::eBoughtDiamond)};
// The medal tag is raised before the medal's own steps. The two iOS rows below raise the new tag
// instead but share eSilverSteps and eGoldSteps.
constexpr ChargeSteps kSilver = {Do(Op::eRaiseOldMedal, 1), Do(Op::eSilverSteps)};
constexpr ChargeSteps kGold = {Do(Op::eRaiseOldMedal, 2), Do(Op::eGoldSteps)};
constexpr ChargeSteps kSuperValue = {Do(Op::eSuperValue), Close(WindowNames::kUI_OfferGift_SuperValue),
                                     Event(kPackEvent)};
constexpr ChargeSteps kEquipmentsChest = {Do(Op::eSync)};
// The refresh is put off by a frame, so when the list runs within one frame, the offer is already
// cleared and saved before listeners redraw.
constexpr ChargeSteps kPlaneMaterial = {Close(WindowNames::kUI_OfferGift_UpgradeMaterial_Plane),
                                        {Op::eEventNextFrame, 0, RefreshGroups::kRefreshMaterialPlane},
                                        Do(Op::ePlaneGiftNone),
                                        Save("SaveOtherInfo")};
constexpr ChargeSteps kLegendReappear = {Close(WindowNames::kUI_OfferGift_LegendReappear), Do(Op::eEndComeBackSupply),
                                         Do(Op::eSync)};

// A comeback pack also ends the comeback supply, just before the analytics flag. Both forms fit
// the five slots, with four steps at most.
constexpr ChargeSteps FighterPack(const char* window, bool comeBack) {
    if (!comeBack) return {Event(kPackEvent), Close(window), Flag(&GM::mBuyFightPack10_)};
    return {Event(kPackEvent), Close(window), Do(Op::eEndComeBackSupply), Flag(&GM::mBuyFightPack10_)};
}
// Each gift owns two neighbouring keys, so firstKey goes up in twos: gift 1 passes 0 for keys 0
// and 1, gift 2 passes 2, and gift 3 passes 4.
constexpr ChargeSteps CustomGift(int firstKey, bool GM::*flag) {
    return {Do(Op::eCustomGiftPair, firstKey), Event(RefreshGroups::kRefreshCustomGift), Flag(flag),
            Save("SaveCustomGiftData")};
}
// Serves offers 2 to 4. The first offer has a row written out in full, because it also lets the
// daily gift pop.
constexpr ChargeSteps SpecialGift(int which) {
    return {Do(Op::eClearSpecialGift, which), Do(Op::eNewbieSteps)};
}

// Row order has no effect on the lookup as long as each kind appears once; of two equal kinds, the
// first would win. The trailing false on the diamond rows hides the dialog's title. The growth
// fund fills all five slots, so a sixth step there would not compile until ChargeSteps is widened.
const ChargeEffect kEffects[] = {
    {T::eGiftGrowth, {Do(Op::eClearServerDailyPack)}},
    {T::eGiftAdvanced, {Do(Op::eClearDailyGift, 2)}},
    {T::eGiftWarrior, {Do(Op::eClearDailyGift, 4)}},
    {T::eDiamond1, kDiamondPack, false},
    {T::eDiamond2, kDiamondPack, false},
    {T::eDiamond3, kDiamondPack, false},
    {T::eDiamond4, kDiamondPack, false},
    {T::eDiamond5, kDiamondPack, false},
    {T::eDiamond6, {Do(Op::eBoughtDiamond), Do(Op::eChatGift)}, false},
    {T::eMedalSilver, kSilver},
    {T::eMedalGold, kGold},
    {T::eBattlePass,
     {Do(Op::ePassToken),
      Save("SavePassInfo"),
      Flag(&GM::mBuyBattlePass_),
      {Op::eTrackNextFrame, 0, "buy_battle_pass"}}},
    {T::ePlaneGoddess, {Do(Op::ePlaneOwned, 6), Save("SavePlaneData"), Do(Op::eSync)}},
    {T::eSpecialGift, {Do(Op::eDailyGiftPop), Do(Op::eClearSpecialGift, 1), Do(Op::eNewbieSteps)}},
    {T::eSpecialGift2, SpecialGift(2)},
    {T::eSpecialGift3New, SpecialGift(3)},
    {T::eSpecialGift4, SpecialGift(4)},
    {T::eCustomGift1, CustomGift(0, &GM::mBuySelectPack6_)},
    {T::eCustomGift2, CustomGift(2, &GM::mBuySelectPack15_)},
    {T::eCustomGift3, CustomGift(4, &GM::mBuySelectPack30_)},
    {T::eMonthCard, {Do(Op::eMonthCard, 0), Flag(&GM::mBuyLoyaltyCard10_)}},
    {T::eFighterPack, FighterPack(WindowNames::kUI_OfferGift_FighterPack, false)},
    {T::eSuperValue, kSuperValue},
    {T::eMedalSilverIOS, {Do(Op::eRaiseNewMedal, 1), Do(Op::eSilverSteps)}},
    {T::eMedalGoldIOS, {Do(Op::eRaiseNewMedal, 2), Do(Op::eGoldSteps)}},
    {T::eDarkFighterPack, FighterPack(WindowNames::kUI_OfferGift_FighterPack_Dark, false)},
    {T::eMedalSilverNew, kSilver},
    {T::eMedalGoldNew, kGold},
    {T::eEquipmentsChest1, kEquipmentsChest},
    {T::eEquipmentsChest2, kEquipmentsChest},
    {T::eEquipmentsChest3, kEquipmentsChest},
    {T::eGiftHeroNew, {Do(Op::eClearDailyGift, 3)}},
    {T::eGiftAdventurerNew, {Do(Op::eClearDailyGift, 1)}},
    {T::eUpgradePlaneGiftPack1, kPlaneMaterial},
    {T::eUpgradePlaneGiftPack2, kPlaneMaterial},
    {T::eUpgradePlaneGiftPack3, kPlaneMaterial},
    {T::eUpgradePlaneGiftPack4, kPlaneMaterial},
    {T::eUpgradePlaneGiftPack5, kPlaneMaterial},
    {T::eUpgradePlaneGiftPack6, kPlaneMaterial},
    {T::eComeBackGiftPack1, {Close(WindowNames::kUI_ComeBack_GlodFighter), Do(Op::eEndComeBackSupply)}},
    {T::eComeBackGiftPack2, FighterPack(WindowNames::kUI_OfferGift_FighterPack_Dark, true)},
    {T::eComeBackGiftPack3, FighterPack(WindowNames::kUI_OfferGift_FighterPack, true)},
    {T::eComeBackGiftPack4, kLegendReappear},
    {T::eComeBackGiftPack5, kLegendReappear},
    {T::eComeBackGiftPack6, kLegendReappear},
    {T::eGiftMonopoly, {Do(Op::eClearDailyGift, 5)}},
    {T::eGiftAdventurer_New, {Do(Op::eClearDailyGift, 1)}},
    {T::eGiftAdvanced_New, {Do(Op::eClearDailyGift, 2)}},
    {T::eGiftHero_New, {Do(Op::eClearDailyGift, 3)}},
    {T::eGiftWarrior_New, {Do(Op::eClearDailyGift, 4)}},
    {T::eGrowthFund,
     {Do(Op::eLevelFundTag),
      Save("SaveLevelFundData"),
      Do(Op::eSync),
      Do(Op::eUpload),
      {Op::eEventEmpty, 0, RefreshGroups::kPayedLevelFund}}},
    {T::eSuperValueNew, kSuperValue},
    {T::eLightFighterPack, {Event(kPackEvent), Close(WindowNames::kUI_OfferGift_FighterPack_Light)}},
    {T::eMonthCardDistinguished, {Do(Op::eMonthCard, 1)}},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ChargeEffect> ChargeEffects() {
    return kEffects;
}

// Compares as integers, so a number that matches no kind simply finds no row. The pointer refers
// into the constant table and is not to be freed.
const ChargeEffect* FindChargeEffect(int chargeType) {
    const auto it = std::find_if(std::begin(kEffects), std::end(kEffects), [chargeType](const ChargeEffect& e) {
        return static_cast<int>(e.type) == chargeType;
    });
    return it != std::end(kEffects) ? &*it : nullptr;
}

}  // namespace game
