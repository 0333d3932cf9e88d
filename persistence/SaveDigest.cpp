/*
 * Computes a SHA-256 as hex text and compares a stored digest text with the digest of given bytes.
 */
#include "persistence/SaveDigest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace game {

std::string SaveDigest::Of(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("the SHA-256 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0xAF gives "a", then "f", and 32 bytes give 64
        // digits.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 15]);
    }
    return hex;
}

bool SaveDigest::Matches(std::string_view digestText, std::string_view bytes) {
    constexpr std::string_view kSpace = " \t\r\n";
    // Text of white space alone matches nothing. Trimming removes the ends and nothing inside, and
    // upper-case digits do not match.
    const auto first = digestText.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return false;
    digestText = digestText.substr(first, digestText.find_last_not_of(kSpace) - first + 1);
    return digestText == Of(bytes);
}

}  // namespace game
