// Data assets: a JSON object whose "$type" names a registered asset type (registries, action lists,
// tutorials), read with every type the packaged content names; the fields written out and read back
// must write the same.
// seeds: res/VELKData/*.json res/DataLists/*.json res/AIData/*.json res/Sounds/**/*.json res/Materials/*.json
// seeds: platform/engine/tests/ResourcesTest.cpp ui/tests/*.cpp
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
