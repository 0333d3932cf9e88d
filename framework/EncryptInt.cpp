#include "framework/EncryptInt.h"

#include "platform/engine/StringFormat.h"

#include <string>

namespace game {

EncryptInt::EncryptInt(int32_t value) {
    SetValue(value);
}

void EncryptInt::Scramble(std::vector<uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(bytes[i] ^ (i & 0xFF) ^ kKey);
}

void EncryptInt::SetValue(int32_t value) {
    mValue = value;
    std::string text = std::to_string(value);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    Scramble(bytes);
    verifyVal = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

int32_t EncryptInt::Value() const {
    std::vector<uint8_t> copy = verifyVal ? *verifyVal : std::vector<uint8_t>{};
    Scramble(copy);
    std::string text(copy.begin(), copy.end());
    int32_t v = 0;
    engine::StringFormat::TryParseInt(text, v);
    mValue = v;
    return v;
}

}  // namespace game
