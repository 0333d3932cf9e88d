/*
 * Keeps two moments in the save and compares them with now by calendar day. The first-game date
 * lives in the controller while playing and in the archive as a one-key JSON text; loading or a
 * full save fills whichever side is still empty. The last-save moment lives in the archive alone,
 * and its load step triggers the new-day step. The registrations at the end tie both to their
 * section ids.
 */
#include "persistence/sections/DateSections.h"

#include "controller/GameManager.h"
#include "model/ServerClock.h"
#include "persistence/ArchiveData.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/sections/SectionKeys.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr const char* kKey = "FirstGameDateLocal";

std::int64_t NowBinary() {
    return ServerClock::ToBinaryLocal(static_cast<std::int64_t>(ServerClock::GetTimeStamp(true)));
}

bool SameDate(const engine::CivilTime& a, const engine::CivilTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

void FirstGameDateSection::SaveFirstGameDateLocal(ArchiveData& archive, std::int64_t date) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j[kKey] = date;
    archive._mFirstGameInfo_ = j.dump();
    archive.Dirty();
}

void FirstGameDateSection::Load(const SaveOwners& owners, ArchiveData& archive) {
    if (!archive._mFirstGameInfo_.empty()) {
        // With exceptions turned off, a damaged text parses to a discarded value that is no
        // object, so it falls through to a fresh stamp.
        const auto j = nlohmann::json::parse(archive._mFirstGameInfo_, nullptr, false);
        if (j.is_object() && j.contains(kKey) && j[kKey].is_number()) {
            owners.C.mFirstGameDateLocal_ = section_detail::Whole<std::int64_t>(j[kKey]);
            return;
        }
    }
    owners.C.mFirstGameDateLocal_ = NowBinary();
    SaveFirstGameDateLocal(archive, owners.C.mFirstGameDateLocal_);
}

void FirstGameDateSection::StampIfMissing(const SaveOwners& owners, ArchiveData& archive) {
    if (!archive._mFirstGameInfo_.empty()) return;
    // Zero means no date yet; a date the controller already holds is stored as it is, not replaced
    // by now.
    if (owners.C.mFirstGameDateLocal_ == 0) owners.C.mFirstGameDateLocal_ = NowBinary();
    SaveFirstGameDateLocal(archive, owners.C.mFirstGameDateLocal_);
}

bool FirstGameDateSection::IsFirstGameDate(const SaveOwners& owners) {
    if (owners.C.mFirstGameDateLocal_ == 0) return false;
    return SameDate(ServerClock::FromBinary(owners.C.mFirstGameDateLocal_), ServerClock::FromBinary(NowBinary()));
}

void LastSaveTimeSection::Save(const SaveOwners&, ArchiveData& archive) {
    archive._mLastTime_ = NowBinary();
}

void LastSaveTimeSection::Load(const SaveOwners&, ArchiveData& archive) {
    // An archive that was not loaded has no stored moment to compare, so no new day is started
    // from it.
    if (!archive.IsLoad()) return;
    if (!SameDate(ServerClock::FromBinary(archive._mLastTime_), ServerClock::FromBinary(NowBinary())))
        SaveNeighbours::Get().OnNewDay();
}

namespace {
[[maybe_unused]] const SectionRegistration kFirstGame("_mFirstGameInfo_",
                                                      {&FirstGameDateSection::StampIfMissing,
                                                       &FirstGameDateSection::Load,
                                                       [](const SaveOwners& o) { o.C.mFirstGameDateLocal_ = 0; }});
// No reset function is needed, as this section keeps nothing in the controller.
[[maybe_unused]] const SectionRegistration kLastTime("_mLastTime_",
                                                     {&LastSaveTimeSection::Save, &LastSaveTimeSection::Load});
}  // namespace

}  // namespace game
