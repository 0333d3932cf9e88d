// The one-byte scrambler of downloaded files: what it scrambles it gives back, and any bytes unscramble.
// Input: the key, then the file's bytes.

#include "framework/data/ABCrypto.h"
#include "tests/support/FuzzTarget.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::ABCrypto;
    namespace fs = std::filesystem;
    const ABCrypto::Bytes input(data, data + size);
    try {
        FUZZ_CHECK(ABCrypto::Decrypt(input).size() + 1 == input.size());
    } catch (const std::invalid_argument&) {
        FUZZ_CHECK(input.empty());
        return 0;
    }
    static const fs::path folder = testsupport::FuzzTempDir("ABCryptoFuzz");
    fs::create_directories(folder);
    std::ofstream(folder / "plain", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    ABCrypto::Encrypt(folder / "plain", folder / "scrambled", input.front());
    FUZZ_CHECK(ABCrypto::Decrypt(folder / "scrambled") == ABCrypto::Bytes(input.begin() + 1, input.end()));
    return 0;
}
