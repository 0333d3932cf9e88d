/*
 * Builds the key table for the second mixed section and runs its save, load and reset through it.
 * Simple values are bound straight to fields, while sets, lists and the PvP pass have their own
 * writer and reader, often as a JSON list held inside a JSON string. Readers differ in how they
 * treat data already in memory: some add to it, some replace it and the rank reader changes flags
 * of existing entries. Because of this, Reset clears several containers itself after resetting the
 * table.
 */
#include "persistence/sections/OtherInfo2Section.h"

#include "persistence/ArchiveData.h"
#include "persistence/JsonListText.h"
#include "platform/engine/StringFormat.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

int ParseInt(const std::string& t) {
    int v = 0;
    engine::StringFormat::TryParseInt(t, v);
    return v;
}

// A text that is not a number gives -1, which the pass-level reader relies on to reject it.
std::int64_t ParseKey(const std::string& t) {
    std::int64_t v = 0;
    return engine::StringFormat::TryParseLong(t, v) ? v : -1;
}

// Turns each number into text before building the list, so {3, 7} becomes elements with the values
// "3" and "7".
template <class Set>
nlohmann::ordered_json SetText(const Set& set) {
    std::vector<std::string> texts;
    for (const auto v : set) texts.push_back(std::to_string(v));
    return JsonListText::GenerateJsonStr(texts);
}

KeyTable MakeKeys() {
    using J = nlohmann::ordered_json;
    using GM = GameManager;
    // Makes a key whose reader adds the stored values to the set and leaves the rest in place: a
    // set holding {1, 3} that reads "3" and "5" ends as {1, 3, 5}. The member pointer and parser
    // are captured by value because the lambdas outlive this call inside the static table.
    const auto UnionSet = [](std::string_view key, auto GM::*field, auto parse, std::string_view sample) {
        return Custom(
            key, KeyKind::Text, "\"[]\"", [field](const SaveOwners& o) { return SetText(o.C.*field); },
            [field, parse](const SaveOwners& o, const nlohmann::json& v) {
                std::vector<std::string> texts;
                // A text that cannot be read as a list leaves the set as it was.
                if (!JsonListText::LoadFromJsonStr(v.get<std::string>(), texts)) return;
                for (const auto& t : texts) (o.C.*field).insert(parse(t));
            },
            sample);
    };
    KeyTable keys;
    // Each half of a pair names the other, so both entries are needed. A text holding OpenTimes
    // without Level changes neither field, which keeps a count from being combined with another
    // level.
    keys.push_back(
        Paired(Bind("OpenEpicBoxProtect-OpenTimes", &GM::mOpenEpicBoxNoPurpleTimes_, "0"), "OpenEpicBoxProtect-Level"));
    keys.push_back(
        Paired(Bind("OpenEpicBoxProtect-Level", &GM::mOpenEpicProtectLevel, "0"), "OpenEpicBoxProtect-OpenTimes"));
    keys.push_back(
        UnionSet("NewMarkedStageSkills", &GM::mNewMarkedSkillIndexSet, ParseInt, R"("[{\"value\":\"3\"}]")"));
    // The defaults 15 and 10 form one item and count, so they should be changed as a pair.
    keys.push_back(
        Paired(Bind("DailySupplyItemIndex", &GameRunningData::mDailySupplyItemIndex, "15"), "DailySupplyItemCount"));
    keys.push_back(
        Paired(Bind("DailySupplyItemCount", &GameRunningData::mDailySupplyItemCount, "10"), "DailySupplyItemIndex"));
    keys.push_back(Bind("LootEpicTicketFreeGetTag", &GM::mLootEpicTicketFreeGetTag_, "true"));
    keys.push_back(Bind("AutoPopSuperValueTag", &GM::mAutoPopSuperValueTag_, "true"));
    keys.push_back(Bind("SuperValueEquipQuality", &GM::mSuperValueEquipQuality_, "0"));
    keys.push_back(Bind("EndlessTutorValue", &GM::mEndlessTutorValue_, "0"));
    keys.push_back(Bind("LevelFundDailyMarkTag", &GM::mLevelFundDailyMarkTag_, "false"));
    keys.push_back(Bind("IsTutorMonthCard", &GM::IsTutorMonthCard, "false"));
    keys.push_back(Bind("CanPopDailyGiftTag", &GM::mCanPopDailyGiftTag_, "false"));
    keys.push_back(Bind("AutoPopDailyGiftTag", &GM::mAutoPopDailyGiftTag_, "false"));
    keys.push_back(
        UnionSet("ownedItemSetJson", &GM::mOwnedItemSet, ParseKey, R"("[{\"value\":\"3096224743817223\"}]")"));
    // One element per entry of the PvP rank map, in its order; only each entry's reward flag is kept.
    keys.push_back(Custom(
        "PvpRankRewradGotInfo", KeyKind::Array, "[]",
        [](const SaveOwners& o) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& [index, data] : o.M.mPvpRankScoreDataList_)
                array.push_back({{"Index", index}, {"GotTag", data.mGotTag_}});
            return array;
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            for (const auto& e : v) {
                if (!e.is_object()) continue;
                const auto i = e.find("Index"), g = e.find("GotTag");
                if (i == e.end() || g == e.end() || !i->is_number() || !g->is_boolean()) continue;
                // Flags are set on ranks that already exist, so the rank map must be filled before
                // loading. An index it does not hold is skipped, and a rank absent from the text
                // keeps its flag.
                const auto it = o.M.mPvpRankScoreDataList_.find(section_detail::Whole<int>(*i));
                if (it != o.M.mPvpRankScoreDataList_.end()) it->second.mGotTag_ = g->get<bool>();
            }
        },
        R"([{"Index":0,"GotTag":true}])"));
    // Reads as a union too: ids already in memory stay, and the stored ones are added.
    keys.push_back(Custom(
        "DeletedServerMailIds", KeyKind::Text, "\"[]\"",
        [](const SaveOwners& o) {
            return J(JsonListText::GenerateJsonStr(
                std::vector<std::string>(o.M.mDeletedServerMailIds_.begin(), o.M.mDeletedServerMailIds_.end())));
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            std::vector<std::string> ids;
            if (JsonListText::LoadFromJsonStr(v.get<std::string>(), ids))
                o.M.mDeletedServerMailIds_.insert(ids.begin(), ids.end());
        },
        R"("[{\"value\":\"server_mail_1\"}]")"));
    keys.push_back(Bind("LevelFailTimes", &GM::mLevelFailTimes_, "0"));
    keys.push_back(Bind("PopUITypeIndex", &GM::mPopUITypeIndex_, "0"));
    keys.push_back(Bind("PopUICycleIndex", &GM::mPopUICycleIndex_, "0"));
    keys.push_back(Bind("IsBuyEpicGift", &GM::mIsBuyEpicGift_, "false"));
    keys.push_back(Bind("IsBuyPerfectEpicGift", &GM::mIsBuyPerfectEpicGift_, "false"));
    // Purchases handed to the SDK whose result has not come: [{"payId": n, "payload": text}, ...].
    keys.push_back(Custom(
        "PendingPayments", KeyKind::Array, "[]",
        [](const SaveOwners& o) {
            J list = J::array();
            for (const auto& [payId, payload] : o.C.mPendingPayments_)
                list.push_back(J{{"payId", payId}, {"payload", payload}});
            return list;
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            // The stored list replaces the one in memory. Elements are appended in order, so two
            // pending purchases with the same pay id both survive; an element without a numeric
            // payId and a string payload is dropped.
            o.C.mPendingPayments_.clear();
            for (const auto& e : v)
                if (e.is_object() && SectionKeys::HasNumber(e, "payId") && e.contains("payload") &&
                    e["payload"].is_string())
                    o.C.mPendingPayments_.emplace_back(section_detail::Whole<int>(e["payId"]),
                                                       e["payload"].get<std::string>());
        },
        R"([{"payId":23,"payload":"QUJD"}])"));
    keys.push_back(Bind("PendingMonthCardStarts", &GM::mPendingMonthCardStarts_, "0"));
    // The PvP win-count pass: the claimed levels of each reward kind, the token and the season.
    const auto PassLevels = [](std::string_view key, std::set<int> GameRunningData::*levels) {
        return Custom(
            key, KeyKind::Text, "\"[]\"", [levels](const SaveOwners& o) { return SetText(o.M.*levels); },
            [levels](const SaveOwners& o, const nlohmann::json& v) {
                std::vector<std::string> texts;
                // Returning before the clear keeps the claimed levels when the text is not a
                // readable list.
                if (!JsonListText::LoadFromJsonStr(v.get<std::string>(), texts)) return;
                std::set<int>& claimed = o.M.*levels;
                claimed.clear();
                const auto& pass = o.M.mPvpBattlePassDic_;
                for (const auto& t : texts) {
                    const std::int64_t level = ParseKey(t);
                    // A key that names no level of the pass is skipped.
                    if (level < 0 || level > std::numeric_limits<int>::max() ||
                        (!pass.empty() && !pass.count(static_cast<int>(level))))
                        continue;
                    claimed.insert(static_cast<int>(level));
                }
            },
            R"("[{\"value\":\"0\"},{\"value\":\"2\"}]")");
    };
    keys.push_back(PassLevels("PvpPassNormalGot", &GameRunningData::mNormalPvpPassBit_));
    keys.push_back(PassLevels("PvpPassTokenGot", &GameRunningData::mTokenPvpPassBit_));
    keys.push_back(Bind("HasPvpPassToken", &GameRunningData::mHasPvpPassToken_, "false"));
    keys.push_back(Bind("PvpPassSeason", &GameRunningData::mPvpPassSeasonInt_, "-1"));
    return keys;
}

// Constructing this object at static initialisation registers the section; nothing else refers to
// it.
[[maybe_unused]] const SectionRegistration kRegistration("_mOtherInfos2_",
                                                         {&OtherInfo2Section::Save, &OtherInfo2Section::Load,
                                                          &OtherInfo2Section::Reset});

}  // namespace

const KeyTable& OtherInfo2Section::Keys() {
    static const KeyTable keys = MakeKeys();
    return keys;
}

void OtherInfo2Section::Save(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Store(Keys(), owners, archive._mOtherInfos2_);
}

void OtherInfo2Section::Load(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Load(Keys(), owners, archive._mOtherInfos2_);
}

// The explicit clears are needed because union readers only add: reading their default "[]" would
// leave old entries in place. A new key with that kind of reader needs its own clear here.
void OtherInfo2Section::Reset(const SaveOwners& owners) {
    SectionKeys::Reset(Keys(), owners);
    owners.C.mNewMarkedSkillIndexSet.clear();
    owners.C.mOwnedItemSet.clear();
    owners.C.mPendingPayments_.clear();
    owners.M.mDeletedServerMailIds_.clear();
    // The rank entries stay and lose just their flag, because the loader can only mark ranks that
    // the map still holds.
    for (auto& [index, data] : owners.M.mPvpRankScoreDataList_) data.mGotTag_ = false;
}

}  // namespace game
