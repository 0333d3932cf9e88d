/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the strictness and
 * the exact lengths that those leave to the caller. Decode has PaddingOf check the whole text
 * first and later uses the same count to trim the result.
 */
#include "protocol/Base64.h"

#include <openssl/evp.h>

namespace game {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Number of padding characters, or -1 when the text is not well-formed Base64.
int PaddingOf(std::string_view text) {
    if (text.size() % 4 != 0) return -1;
    std::size_t end = text.size();
    int padding = 0;
    // Stops at two, so a third "=" as in "T===" is left for the alphabet check below, which
    // refuses it.
    while (padding < 2 && end > 0 && text[end - 1] == '=') {
        --end;
        ++padding;
    }
    for (std::size_t i = 0; i < end; ++i) {
        if (!IsAlphabet(text[i])) return -1;
    }
    return padding;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator; the
    // returned count leaves it out.
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // Needed before the decoder runs, since EVP_DecodeBlock by itself tolerates surrounding
    // whitespace.
    const int padding = PaddingOf(text);
    if (padding < 0) return std::nullopt;
    // Room for three bytes per four characters: "TQ==" decodes to 3 bytes, and its padding of 2
    // cuts them to 1.
    std::string out(text.size() / 4 * 3, '\0');
    if (text.empty()) return out;
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(written - padding));
    return out;
}

}  // namespace game
