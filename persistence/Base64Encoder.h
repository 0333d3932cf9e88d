#pragma once

#include "persistence/BaseEncoder.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The save files' Base64: the RFC 4648 letters and digits followed by two characters of the instance's choice.
// Only `Default` (standard Base64 with "=" padding) is used; the other shared instances are its variants.
class Base64Encoder : public BaseEncoder {
public:
    static constexpr std::string_view CharacterSetBase =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    Base64Encoder(char plusChar, char slashChar, bool paddingEnabled);

    static const Base64Encoder Default;
    static const Base64Encoder DefaultNoPadding;
    static const Base64Encoder UrlEncoding;
    static const Base64Encoder XmlEncoding;
    static const Base64Encoder RegExEncoding;
    static const Base64Encoder FileEncoding;

    static std::string ToBase64String(std::span<const std::uint8_t> bytes) { return Default.ToBase(bytes); }
    static std::string ToBase64String(std::string_view bytes) {
        return ToBase64String(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    // Throws std::invalid_argument for text it refuses (see BaseEncoder::FromBase).
    static std::vector<std::uint8_t> FromBase64String(std::string_view text) { return Default.FromBase(text); }

    char PlusChar;
    char SlashChar;
};

}  // namespace game
