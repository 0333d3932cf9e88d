#include "online/chat/PeerText.h"

namespace game {

namespace {

constexpr std::size_t kShownIdChars = 6;

// The UTF-16 units of the character a UTF-8 lead byte starts (a 4-byte sequence is a surrogate pair).
std::size_t Utf16Units(unsigned char lead) {
    return (lead & 0xF8) == 0xF0 ? 2 : 1;
}

}  // namespace

std::string PlainPeerName(std::string_view name) {
    std::string plain;
    bool inTag = false;
    for (const char c : name) {
        if (c == '<') inTag = true;
        if (!inTag && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) plain += c;
        if (c == '>') inTag = false;
    }
    std::size_t units = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto byte = static_cast<unsigned char>(plain[i]);
        if ((byte & 0xC0) == 0x80) continue;
        units += Utf16Units(byte);
        if (units > kMaxPeerNameUnits) return plain.substr(0, i);
    }
    return plain;
}

std::string ShortPeerId(std::string_view uuid) {
    if (uuid.size() <= kShownIdChars) return std::string(uuid);
    return std::string(uuid.substr(0, kShownIdChars)) + "\xE2\x80\xA6";
}

}  // namespace game
