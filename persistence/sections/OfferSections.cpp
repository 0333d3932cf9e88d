/*
 * Moves planes, battle pass, month cards, purchases, custom gifts and sign-in data between the
 * live game objects and their text fields in the archive. Plane, pass, charge and sign sections
 * are key tables driven by the shared TableSection code, where a key is bound to a field or to a
 * writer and reader pair. Month cards use a table too but clamp their dates after loading, while
 * custom gifts build and parse their JSON by hand. The registration objects at the end tie each
 * archive field name to its save, load and reset functions.
 */
#include "persistence/sections/OfferSections.h"

#include "model/items/PlayerPlaneData.h"
#include "persistence/ArchiveData.h"
#include "persistence/SaveNeighbours.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;
using M = GameRunningData;

// Writes unowned planes as well, with GotTag false, and skips null entries. The reader later
// ignores those unowned elements.
J PlaneTags(const SaveOwners& o) {
    J list = J::array();
    for (const auto& [index, plane] : o.M.mAllPlaneDataDic_) {
        if (!plane) continue;
        list.push_back(J{{"Index", index}, {"GotTag", plane->mGotTag_}, {"Lv", plane->mLv_()}});
    }
    return list;
}

// Updates planes already present in the model and creates none, so the model must be filled before
// loading. With [{"Index":3,"GotTag":true,"Lv":0},{"Index":5,"GotTag":false,"Lv":9}], plane 3
// becomes owned at level 1 and plane 5 keeps both its flag and its level.
void ReadPlaneTags(const SaveOwners& o, const nlohmann::json& list) {
    for (const auto& e : list) {
        if (!e.is_object()) continue;
        const auto got = e.find("GotTag");
        // The type test has to come before get<bool>(), which throws on a value that is not a
        // boolean.
        if (got == e.end() || !got->is_boolean() || !got->get<bool>() || !SectionKeys::HasNumber(e, "Index")) continue;
        const auto it = o.M.mAllPlaneDataDic_.find(section_detail::Whole<int>(e["Index"]));
        if (it == o.M.mAllPlaneDataDic_.end() || !it->second) continue;
        it->second->mGotTag_ = true;
        // An owned plane without a numeric Lv keeps the level it has.
        if (SectionKeys::HasNumber(e, "Lv")) it->second->SetmLv_(std::max(section_detail::Whole<int>(e["Lv"]), 1));
    }
}

KeyTable MakePlaneKeys() {
    return {
        Bind("CurSelectedPlaneIndex", &GM::mCurSelectedPlaneIndex_, "0"),
        Custom("PlaneGotTags", KeyKind::Array, "[]", &PlaneTags, &ReadPlaneTags,
               R"([{"Index":3,"GotTag":true,"Lv":4}])"),
    };
}

// Both seasons default to -1 while the counters and bits default to 0, so an unset season differs
// from season 0.
KeyTable MakePassKeys() {
    return {
        Bind("PassKillCount", &M::mPassKillCount_, "0"),  Bind("HasPassToken", &M::mHasPassToken_, "false"),
        Bind("NormalPassBit", &M::mNormalPassBit_, "0"),  Bind("TokenPassBit", &M::mTokenPassBit_, "0"),
        Bind("PassSeasonInt", &M::mPassSeasonInt_, "-1"), Bind("TokenPassSeasonInt", &M::mTokenSeasonInt_, "-1"),
    };
}

// The key spellings, "Purcchasing" included, are part of the saved text; changing one would stop
// older texts from matching it.
KeyTable MakeMonthCardKeys() {
    return {
        Bind("MonthCardPurcchasingDate", &GM::mMonthCardPurcchasingDate_, "0"),
        Bind("MonthCardRewardIndexes", &GM::MonthCardRewardIndexes, "0"),
        Bind("DistinguishedMonthCardPurchasingDate", &GM::mDistinguishedMonthCardPurchasingDate_, "0"),
        Bind("DistinguishedMonthCardRewardIndexes", &GM::DistinguishedMonthCardRewardIndexes, "0"),
    };
}

J PayIds(const SaveOwners& o) {
    return J(o.M.mHadPayIdForChapterGift_);
}

// The stored list replaces the held ids, so an id missing from the text is dropped rather than
// merged.
void ReadPayIds(const SaveOwners& o, const nlohmann::json& list) {
    o.M.mHadPayIdForChapterGift_.clear();
    for (const auto& v : list) o.M.mHadPayIdForChapterGift_.insert(LooseInt(v));
}

J DynamicOffers(const SaveOwners& o) {
    J list = J::array();
    for (const auto& [payId, start] : o.C.mDynamicOfferPayIdLocalSaveDic_)
        list.push_back(J{{"DfPayId", payId}, {"StartTime", start}});
    return list;
}

void ReadDynamicOffers(const SaveOwners& o, const nlohmann::json& list) {
    auto& offers = o.C.mDynamicOfferPayIdLocalSaveDic_;
    offers.clear();
    for (const auto& e : list) {
        // An element needs both numbers; one with a missing or non-numeric field is skipped and
        // the rest are still read.
        if (!e.is_object() || !SectionKeys::HasNumber(e, "DfPayId") || !SectionKeys::HasNumber(e, "StartTime"))
            continue;
        const int payId = section_detail::Whole<int>(e["DfPayId"]);
        // One offer window per pay id: a repeat is a damaged list, and the newer entry is the one to keep.
        if (offers.contains(payId))
            engine::Log::Warningf("LoadChargePointInfo: pay id {} is listed twice; the later one is kept", payId);
        // The start time is read as 64 bits because a value such as 1700000000000 does not fit in
        // an int.
        offers[payId] = section_detail::Whole<std::int64_t>(e["StartTime"]);
    }
}

KeyTable MakeChargeKeys() {
    return {
        Custom("HadPayIdForChapterGift", KeyKind::Array, "[]", &PayIds, &ReadPayIds, "[26,28]"),
        Custom("DynamicOfferPaySave", KeyKind::Array, "[]", &DynamicOffers, &ReadDynamicOffers,
               R"([{"DfPayId":40,"StartTime":1700000000000}])"),
    };
}

KeyTable MakeSignKeys() {
    return {
        Bind("SignBitNum", &GM::mSignBitNum, "0"),
        Bind("SignNewComerOverTag", &GM::mSignNewComerOverTag, "false"),
        Bind("SignGetGrandRewardBitNum", &GM::mSignGetGrandRewardBitNum, "0"),
        Bind("SignedDays", &GM::mSignedDays, "0"),
        Custom(
            "RandSignRewardIndex", KeyKind::Array, "[]",
            [](const SaveOwners& o) { return J(o.C.mRandSignRewardIndex); },
            [](const SaveOwners& o, const nlohmann::json& list) {
                // Without the clear, a second load would append: [4,7,0] read twice would give six
                // entries. Order is kept, as the list is positional.
                o.C.mRandSignRewardIndex.clear();
                for (const auto& v : list) o.C.mRandSignRewardIndex.push_back(LooseInt(v));
            },
            "[4,7,0]"),
    };
}

}  // namespace

// The table is built on the first call and shared afterwards, so callers may keep the reference.
// The other Keys() functions work the same way.
const KeyTable& PlaneSection::Keys() {
    static const KeyTable keys = MakePlaneKeys();
    return keys;
}

const KeyTable& PassSection::Keys() {
    static const KeyTable keys = MakePassKeys();
    return keys;
}

const KeyTable& MonthCardSection::Keys() {
    static const KeyTable keys = MakeMonthCardKeys();
    return keys;
}

void MonthCardSection::Save(const SaveOwners& o, ArchiveData& archive) {
    SectionKeys::Store(Keys(), o, archive._mMonthCardData_);
}

void MonthCardSection::Load(const SaveOwners& o, ArchiveData& archive) {
    // Clamps both dates in the fields once the table has been read, so a stored -5 ends as 0. The
    // explicit std::int64_t is needed because the literal 0 is an int and std::max wants one type.
    SectionKeys::Load(Keys(), o, archive._mMonthCardData_, [&o](const nlohmann::json&) {
        o.C.mMonthCardPurcchasingDate_ = std::max<std::int64_t>(o.C.mMonthCardPurcchasingDate_, 0);
        o.C.mDistinguishedMonthCardPurchasingDate_ =
            std::max<std::int64_t>(o.C.mDistinguishedMonthCardPurchasingDate_, 0);
    });
}

// The date is stored before the mail call, so whatever that call runs already sees the new date.
// Loading bypasses this function and writes the field directly.
void MonthCardSection::SetMonthCardPurchasingDate(GameManager& gm, std::int64_t date) {
    if (date <= 0) return;
    gm.mMonthCardPurcchasingDate_ = date;
    SaveNeighbours::Get().GeneratorMonthCardMailReward();
}

// Same order as the other card's setter: field first, then mails.
void MonthCardSection::SetDistingusishedMonthCardPurchasingDate(GameManager& gm, std::int64_t date) {
    if (date <= 0) return;
    gm.mDistinguishedMonthCardPurchasingDate_ = date;
    SaveNeighbours::Get().GeneratorDistinguishedMonthCardMailReward();
}

// Edits a copy of the text and hands it back through the setter. Index 1 turns "000000" into
// "010000"; index 6 is outside those six characters and is logged instead. Marking a pack twice
// gives the same text.
void MonthCardSection::updateBoughtDiamondTags(GameManager& gm, int index) {
    std::string tags = gm.BoughtDiamondTags();
    if (index < 0 || static_cast<std::size_t>(index) >= tags.size()) {
        engine::Log::Warningf("updateBoughtDiamondTags: pack {} is outside the tags \"{}\"; unchanged", index, tags);
        return;
    }
    tags[static_cast<std::size_t>(index)] = '1';
    gm.SetBoughtDiamondTags(tags);
}

const KeyTable& ChargePointSection::Keys() {
    static const KeyTable keys = MakeChargeKeys();
    return keys;
}

// Wraps the list in an object under "CustomGiftData", the key that Load looks up, so the two names
// must change together.
void CustomGiftSection::Save(const SaveOwners& o, ArchiveData& archive) {
    J list = J::array();
    for (const auto& [index, gift] : o.C.mCustomGiftData_)
        list.push_back(J{{"Index", index},
                         {"RewardType", gift.mRewardTypeIndex_},
                         {"RewardData", gift.mRewardDataIndex_},
                         {"RewardCount", gift.mRewardCount_}});
    archive._mCustomGiftData_ = J{{"CustomGiftData", std::move(list)}}.dump();
}

void CustomGiftSection::Load(const SaveOwners& o, ArchiveData& archive) {
    // An empty text returns before the clear, so the gifts already held stay.
    if (archive._mCustomGiftData_.empty()) return;
    o.C.mCustomGiftData_.clear();
    const auto root = SectionKeys::Parse(archive._mCustomGiftData_);
    if (!root) return;
    const auto list = root->find("CustomGiftData");
    if (list == root->end() || !list->is_array()) return;
    // A missing reward field counts as 0, so the slot is still restored; without a numeric Index
    // the whole element is skipped.
    const auto field = [](const nlohmann::json& e, const char* key) {
        const auto it = e.find(key);
        return it == e.end() ? 0 : LooseInt(*it);
    };
    for (const auto& e : *list) {
        if (!e.is_object() || !SectionKeys::HasNumber(e, "Index")) continue;
        NewComerSign gift;
        gift.mRewardTypeIndex_ = field(e, "RewardType");
        gift.mRewardDataIndex_ = field(e, "RewardData");
        gift.mRewardCount_ = field(e, "RewardCount");
        // try_emplace leaves an existing slot alone: two elements with Index 2 and counts 1 and 5
        // keep the count 1. The dynamic offers above do the opposite and keep the later element.
        o.C.mCustomGiftData_.try_emplace(section_detail::Whole<int>(e["Index"]), gift);
    }
}

const KeyTable& SignSection::Keys() {
    static const KeyTable keys = MakeSignKeys();
    return keys;
}

namespace {

using Pass = TableSection<&PassSection::Keys, &ArchiveData::_mPassInfos_>;
using Sign = TableSection<&SignSection::Keys, &ArchiveData::_mSignData_>;
using Planes = TableSection<&PlaneSection::Keys, &ArchiveData::_mPlaneData_>;
using Charge = TableSection<&ChargePointSection::Keys, &ArchiveData::_mChargeInfo_>;

// Puts back just the selection; owned flags and levels in the model are not touched by this reset.
void ResetPlanes(const SaveOwners& o) {
    o.C.mCurSelectedPlaneIndex_ = 0;
}
void ResetMonthCards(const SaveOwners& o) {
    SectionKeys::Reset(MonthCardSection::Keys(), o);
}
void ResetCharge(const SaveOwners& o) {
    o.M.mHadPayIdForChapterGift_.clear();
    o.C.mDynamicOfferPayIdLocalSaveDic_.clear();
}
void ResetGifts(const SaveOwners& o) {
    o.C.mCustomGiftData_.clear();
}

// These objects are not referred to by name; constructing them during static initialisation is
// what registers the sections. They pass function pointers, and the key tables are built on first
// use, so no table has to exist yet.
[[maybe_unused]] const SectionRegistration kPlanes("_mPlaneData_", {&Planes::Save, &Planes::Load, &ResetPlanes});
[[maybe_unused]] const SectionRegistration kPass("_mPassInfos_", {&Pass::Save, &Pass::Load, &Pass::Reset});
[[maybe_unused]] const SectionRegistration kMonthCards("_mMonthCardData_", {&MonthCardSection::Save,
                                                                            &MonthCardSection::Load, &ResetMonthCards});
[[maybe_unused]] const SectionRegistration kCharge("_mChargeInfo_", {&Charge::Save, &Charge::Load, &ResetCharge});
[[maybe_unused]] const SectionRegistration kGifts("_mCustomGiftData_",
                                                  {&CustomGiftSection::Save, &CustomGiftSection::Load, &ResetGifts});
[[maybe_unused]] const SectionRegistration kSign("_mSignData_", {&Sign::Save, &Sign::Load, &Sign::Reset});

}  // namespace

}  // namespace game
