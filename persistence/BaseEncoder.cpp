/*
 * Converts bytes to Base64 text and back with the alphabet in CharacterSet. Create() has to run
 * after the alphabet is set, because decoding looks characters up in Map, its reverse table.
 * Encoding turns three bytes into four characters; decoding strips the padding, gathers six bits
 * per character and throws std::invalid_argument for text it refuses.
 */
#include "persistence/BaseEncoder.h"

#include <stdexcept>

namespace game {

void BaseEncoder::Create() {
    Map.fill(0);
    for (std::size_t i = 0; i < CharacterSet.size(); ++i) {
        const auto c = static_cast<unsigned char>(CharacterSet[i]);
        if (c < kMapSize) Map[c] = static_cast<std::uint8_t>(i);
    }
}

std::string BaseEncoder::ToBase(std::span<const std::uint8_t> bytes) const {
    std::string out;
    if (bytes.empty()) return out;
    const std::size_t whole = bytes.size() / 3, rest = bytes.size() % 3;
    // Written in place: the whole save passes through here on every write.
    out.resize(whole * 4 + (rest == 0 ? 0 : PaddingEnabled ? 4 : rest + 1));
    const char* set = CharacterSet.data();
    char* o = out.data();
    const std::uint8_t* b = bytes.data();
    for (std::size_t k = 0; k < whole; ++k, b += 3, o += 4) {
        const std::uint32_t v = (std::uint32_t{b[0]} << 16) | (std::uint32_t{b[1]} << 8) | b[2];
        o[0] = set[(v >> 18) & 63];
        o[1] = set[(v >> 12) & 63];
        o[2] = set[(v >> 6) & 63];
        o[3] = set[v & 63];
    }
    if (rest == 0) return out;
    // The missing bytes count as zero bits: the single byte 0x4D gives the values 19 and 16, so
    // "TQ==" in the standard alphabet.
    const std::uint32_t v = (std::uint32_t{b[0]} << 16) | (rest == 2 ? std::uint32_t{b[1]} << 8 : 0);
    *o++ = set[(v >> 18) & 63];
    *o++ = set[(v >> 12) & 63];
    if (rest == 2) *o++ = set[(v >> 6) & 63];
    if (PaddingEnabled)
        for (std::size_t pad = rest == 1 ? 2 : 1; pad > 0; --pad) *o++ = PaddingChar;
    return out;
}

std::uint32_t BaseEncoder::ValueOf(char ch) const {
    const auto c = static_cast<unsigned char>(ch);
    // `Map` holds 0 for every character outside the alphabet, as for its first character.
    if (c >= kMapSize || CharacterSet[Map[c]] != ch)
        throw std::invalid_argument("Base64 text holds a character outside its alphabet");
    return Map[c];
}

std::vector<std::uint8_t> BaseEncoder::FromBase(std::string_view text) const {
    std::size_t n = text.size();
    if (n == 0) return {};
    std::size_t padding = 0;
    while (padding < n && text[n - 1 - padding] == PaddingChar) ++padding;
    // Text without padding is accepted whatever PaddingEnabled says.
    if (padding > 0 && (padding > 2 || n % 4 != 0)) throw std::invalid_argument("Base64 text with bad padding");
    n -= padding;
    const std::size_t rest = n % 4;
    if (rest == 1) throw std::invalid_argument("Base64 text length of 4k + 1");
    // Two leftover characters carry one byte and three carry two, so 7 characters give 5 bytes.
    std::vector<std::uint8_t> out(n / 4 * 3 + (rest == 0 ? 0 : rest - 1));
    std::size_t written = 0;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Old bits may fall off the top: at most 12 are ever pending.
        buffer = (buffer << 6) | ValueOf(text[i]);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[written++] = static_cast<std::uint8_t>(buffer >> bits);
        }
    }
    // Refuses "TR==", which would otherwise decode to the same byte as "TQ==".
    if ((buffer & ((1u << bits) - 1)) != 0) throw std::invalid_argument("Base64 text with unused bits set");
    return out;
}

}  // namespace game
