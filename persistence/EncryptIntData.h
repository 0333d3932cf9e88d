#pragma once

#include "framework/ConfusionInt.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace game {

// A 32-bit value that matters to the economy (the save's gold and diamond stocks). In memory it is a disguised
// integer; in the file a nested object whose one key "mValueBytes" holds the value's decimal digits (with "-" for a
// negative value) as scrambled bytes. Anti-tamper only: the scramble is EncryptInt's, and its key is in the source.
class EncryptIntData {
public:
    EncryptIntData(std::int32_t v = 0);  // NOLINT: implicit from int, as the save assigns plain counts

    std::int32_t Value() const { return mValue.Value(); }
    void SetValue(std::int32_t v) { mValue = v; }

    // Before serialisation: the bytes are rebuilt from the value (the old bytes are written while not valid).
    void WriteJson(nlohmann::ordered_json& out) const;
    // After deserialisation: bytes that unscramble to a decimal 32-bit number set the value, others leave it;
    // the object is valid afterwards. False when "mValueBytes" is not an array of bytes.
    bool ReadJson(const nlohmann::json& in);

    static std::vector<std::uint8_t> Scrambled(std::int32_t v);

    std::vector<std::uint8_t> mValueBytes;
    ConfusionInt mValue;
    bool isValid = true;
};

}  // namespace game
