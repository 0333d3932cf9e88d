/*
 * Encrypts and decrypts payload text with the AES key from the online settings, and decodes
 * percent escapes. Encrypt and Decrypt both obtain the key through UseKey on each call, so neither
 * works without a configured key.
 */
#include "online/AesHelper.h"
#include "online/OnlineSettings.h"
#include "online/net/HTTPSendClient.h"

namespace game {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string UseKey() {
    // A key that cannot be made from the setting ends the call with an exception, so callers of
    // Encrypt and Decrypt must expect AesHelper::Error.
    const auto key = AesHelper::Key(HTTPSendClient::EncryptKey());
    if (!key) throw AesHelper::Error("no payload key");
    return *key;
}

}  // namespace

std::string HTTPSendClient::EncryptKey() {
    return OnlineSettings::Get().payloadKey;
}

std::string HTTPSendClient::UEncrypt(const std::string& bytes) {
    return AesHelper::Encrypt(bytes, UseKey());
}

std::string HTTPSendClient::Encrypt(const std::string& bytes) {
    return UEncrypt(bytes);
}

std::string HTTPSendClient::Decrypt(const std::string& str) {
    return AesHelper::Decrypt(str, UseKey());
}

std::string HTTPSendClient::UnescapeDataString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the percent sign. "%2F" gives 2 * 16 + 15 = 47, a slash; a
        // cut or non-hex escape such as "%2" or "%zz" is copied as it stands, and so is a plus
        // sign.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = Hex(text[i + 1]);
            const int lo = Hex(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace game
