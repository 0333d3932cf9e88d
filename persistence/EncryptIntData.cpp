/*
 * Converts a guarded integer to and from its scrambled decimal bytes in JSON; one and the same
 * Scramble call serves both directions.
 */
#include "persistence/EncryptIntData.h"

#include "framework/EncryptInt.h"
#include "persistence/ArchiveField.h"
#include "platform/engine/StringFormat.h"

#include <string>

namespace game {

EncryptIntData::EncryptIntData(std::int32_t v) : mValue(v) {}

std::vector<std::uint8_t> EncryptIntData::Scrambled(std::int32_t v) {
    const std::string digits = std::to_string(v);
    std::vector<std::uint8_t> bytes(digits.begin(), digits.end());
    EncryptInt::Scramble(bytes);
    return bytes;
}

void EncryptIntData::WriteJson(nlohmann::ordered_json& out) const {
    out["mValueBytes"] = isValid ? Scrambled(Value()) : mValueBytes;
}

bool EncryptIntData::ReadJson(const nlohmann::json& in) {
    if (const auto it = in.find("mValueBytes"); it != in.end()) {
        if (!archive_detail::Read(*it, mValueBytes)) return false;
        // The copy is unscrambled in place, so mValueBytes keeps the stored form. For a stored 250
        // the copy turns into the characters "250", which are then parsed.
        std::vector<std::uint8_t> plain = mValueBytes;
        EncryptInt::Scramble(plain);
        int parsed = 0;
        if (engine::StringFormat::TryParseInt(std::string(plain.begin(), plain.end()), parsed)) mValue = parsed;
    }
    // Reached without the key too; the value then stays as it was, and WriteJson rebuilds the
    // bytes from it.
    isValid = true;
    return true;
}

}  // namespace game
