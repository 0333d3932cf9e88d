#include "online/AesHelper.h"

#include "online/OnlineSettings.h"
#include "protocol/Base64.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace game {
namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kBlock = 16;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string Run(std::string_view input, std::string_view keyText, bool encrypt) {
    const std::optional<std::string> key = AesHelper::Key(keyText);
    const std::string iv = AesHelper::IvBytes();
    if (!key || key->size() < kKeyLength) throw AesHelper::Error("no payload key");
    if (iv.size() != kBlock) throw AesHelper::Error("no payload vector");
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw AesHelper::Error("no cipher context");
    const auto* k = reinterpret_cast<const unsigned char*>(key->data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw AesHelper::Error("cipher set-up failed");
    std::vector<unsigned char> out(input.size() + kBlock);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        throw AesHelper::Error("cipher update failed");
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw AesHelper::Error(encrypt ? "cipher final failed" : "bad padding");
    return {reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written + last)};
}

}  // namespace

std::string AesHelper::IvBytes() {
    const std::string& hex = OnlineSettings::Get().payloadIv;
    if (hex.size() != kBlock * 2) return {};
    std::string bytes(kBlock, '\0');
    for (std::size_t i = 0; i < kBlock; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return {};
        bytes[i] = static_cast<char>(hi * 16 + lo);
    }
    return bytes;
}

std::optional<std::string> AesHelper::Key(std::string_view keyHash) {
    if (keyHash.empty()) return std::nullopt;
    if (keyHash.size() >= kKeyLength) return std::string(keyHash);
    const std::size_t missing = kKeyLength - keyHash.size();
    const std::string iv = IvBytes();
    if (missing > iv.size()) throw Error("key text too short to extend");
    return std::string(keyHash) + iv.substr(0, missing);
}

std::string AesHelper::Encrypt(std::string_view datas, std::string_view key) {
    return Base64::Encode(Run(datas, key, true));
}

std::string AesHelper::Decrypt(std::string_view str, std::string_view key) {
    const std::optional<std::string> cipher = Base64::Decode(str);
    if (!cipher) throw Error("payload text is not Base64");
    if (cipher->empty() || cipher->size() % kBlock != 0) throw Error("payload is not whole cipher blocks");
    return Run(*cipher, key, false);
}

}  // namespace game
