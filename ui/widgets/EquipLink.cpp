/*
 * Writes equipment as link JSON and reads it back. Reading checks the shape, the members, the
 * table, the row and the level in turn, and each failed check ends in Drop, which logs the reason
 * and gives null. A value is checked before it is used: the table before the record is made, the
 * level before it is set.
 */
#include "ui/widgets/EquipLink.h"

#include "platform/engine/Log.h"
#include "ui/links/IEquipmentLevels.h"
#include "ui/links/IGameRunningData.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>

namespace game {

namespace {

constexpr std::size_t kQuotedChars = 48;

// Returns null so that a failed check can log and leave in one statement; longer text is quoted up
// to 48 bytes.
std::shared_ptr<IBaseEquipmentData> Drop(std::string_view text, std::string_view why) {
    std::string shown(text.substr(0, kQuotedChars));
    if (text.size() > kQuotedChars) shown += "...";
    engine::Log::Warning("[EquipLink] bad equipment link dropped (" + std::string(why) + "): " + shown);
    return nullptr;
}

bool IntMember(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    // A number such as 1.0 or a quoted "1" is refused, not converted.
    if (it == j.end() || !it->is_number_integer()) return false;
    // Read into a wider type first, so 5000000000 is refused instead of being cut down to an int.
    const auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::string EquipLink::CreateEquipJson(const IBaseEquipmentData& e) {
    // Keeps the members in the order written here; plain json would sort them by name.
    nlohmann::ordered_json j;
    j["equipType"] = e.GetDataTypeIndex();
    j["equipIndex"] = e.GetDataIndex();
    j["equipLv"] = e.GetLv();
    return j.dump();
}

std::shared_ptr<IBaseEquipmentData> EquipLink::GetEquipByJson(std::string_view text) {
    // The false turns parse exceptions off, so bad text gives a discarded value to test.
    const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return Drop(text, "not JSON");
    if (!j.is_object()) return Drop(text, "not an object");
    int type = 0, index = 0, level = 0;
    if (!IntMember(j, "equipType", type) || !IntMember(j, "equipIndex", index) || !IntMember(j, "equipLv", level))
        return Drop(text, "a member is missing or not an integer");
    if (!ConfigTable::IsEquipment(type)) return Drop(text, "table " + std::to_string(type) + " holds no equipment");
    if (index < 0) return Drop(text, "negative row");
    std::shared_ptr<IBaseItemData> record;
    try {
        record = RunningData().CreateBaseItem(type, index, 1, false, 0);
    } catch (const std::exception& e) {
        return Drop(text, std::string("row out of range: ") + e.what());
    }
    auto equipment = RecordAs<IBaseEquipmentData>(record);
    if (!equipment) return Drop(text, "no such equipment");
    // A piece that does not tell its maximum takes no level above 1.
    const auto* levels = dynamic_cast<const IEquipmentLevels*>(equipment.get());
    const int maxLv = levels ? levels->GetMaxLv() : 1;
    // Both ends are allowed: with a maximum of 10, level 10 passes and 11 is dropped.
    if (level < 1 || level > maxLv)
        return Drop(text, "level " + std::to_string(level) + " outside 1.." + std::to_string(maxLv));
    equipment->SetLv(level);
    if (equipment->GetGoodType() == GoodType::eNone) return Drop(text, "no good type");
    return equipment;
}

}  // namespace game
