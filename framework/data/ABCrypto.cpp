/*
 * Scrambles and restores whole files held in memory. Encrypting writes the key byte and then each
 * source byte XORed with it; decrypting takes the first byte as the key and applies the same XOR
 * to the rest. The path overloads read and write around the in-memory work.
 */
#include "framework/data/ABCrypto.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace game {

namespace {

ABCrypto::Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::ios_base::failure("cannot open " + path.string());
    return ABCrypto::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const ABCrypto::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::ios_base::failure("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::ios_base::failure("cannot write " + path.string());
}

}  // namespace

void ABCrypto::Encrypt(const std::filesystem::path& src, const std::filesystem::path& dst) {
    std::random_device device;
    // The distribution is drawn as int because the standard does not define it for 8-bit types.
    Encrypt(src, dst, static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 127)(device)));
}

void ABCrypto::Encrypt(const std::filesystem::path& src, const std::filesystem::path& dst, std::uint8_t key) {
    // The source is read completely before WriteAll truncates the target, so both paths may name
    // the same file.
    const Bytes source = ReadAll(src);
    Bytes out;
    out.reserve(source.size() + 1);
    out.push_back(key);
    // With key 0x05 the byte 0x41 is stored as 0x44, and 0x44 ^ 0x05 gives 0x41 back.
    for (std::uint8_t b : source) out.push_back(static_cast<std::uint8_t>(b ^ key));
    WriteAll(dst, out);
}

ABCrypto::Bytes ABCrypto::Decrypt(const Bytes& bytes) {
    // An encrypted empty file still holds its key byte and decrypts to nothing. Zero bytes must
    // stop here, as front() would be undefined and size() - 1 would wrap.
    if (bytes.empty()) throw std::invalid_argument("ABCrypto::Decrypt: empty input has no key");
    const std::uint8_t key = bytes.front();
    Bytes out;
    out.reserve(bytes.size() - 1);
    for (std::size_t i = 1; i < bytes.size(); ++i) out.push_back(static_cast<std::uint8_t>(bytes[i] ^ key));
    return out;
}

ABCrypto::Bytes ABCrypto::Decrypt(const std::filesystem::path& src) {
    return Decrypt(ReadAll(src));
}

void ABCrypto::Decrypt(const std::filesystem::path& src, const std::filesystem::path& dst) {
    WriteAll(dst, Decrypt(src));
}

}  // namespace game
