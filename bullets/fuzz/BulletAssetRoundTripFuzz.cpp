// Bullet assets (emitters, emitter groups and the bullet and laser kinds they hold) as data-asset files from
// arbitrary bytes, read with every type the battle's content names; written out and read back, they must
// write the same.
// seeds: res/Bullets/*.json bullets/tests/*.cpp
// dict: json
#include "tests/support/DataAssetFuzzing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return testsupport::DataAssetFuzzing::Start();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return testsupport::DataAssetFuzzing::Run(data, size);
}
