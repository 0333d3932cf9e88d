#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// AES-256-CBC with PKCS7 padding and one fixed vector, as Base64 text: the payment payload's cipher. The key
// text and the vector are settings (online.payloadKey, online.payloadIv) and are never logged.
class AesHelper {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The 16 bytes of the vector; empty when the setting is not 32 hexadecimal digits.
    static std::string IvBytes();
    // Base64 of the ciphertext of `datas`; throws Error without a usable key or vector.
    static std::string Encrypt(std::string_view datas, std::string_view key);
    // The plain bytes; throws Error for text that is not Base64, a length that is not whole blocks, or padding
    // that does not check out.
    static std::string Decrypt(std::string_view str, std::string_view key);
    // Texts of 32 or more characters as they are; shorter ones extended from the vector's first bytes. No
    // text gives no key; one shorter than 16 characters cannot be extended and throws.
    static std::optional<std::string> Key(std::string_view keyHash);
};

}  // namespace game
