#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace game {

// A one-byte XOR scrambler of whole files: the key is the first byte of the output.
class ABCrypto {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Throw std::ios_base::failure on file errors.
    static void Encrypt(const std::filesystem::path& src, const std::filesystem::path& dst);
    static void Encrypt(const std::filesystem::path& src, const std::filesystem::path& dst, std::uint8_t key);
    static void Decrypt(const std::filesystem::path& src, const std::filesystem::path& dst);
    static Bytes Decrypt(const std::filesystem::path& src);
    // Throws std::invalid_argument for an empty input, which has no key byte.
    static Bytes Decrypt(const Bytes& bytes);
};

}  // namespace game
