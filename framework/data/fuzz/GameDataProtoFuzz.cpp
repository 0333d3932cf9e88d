// Data-table containers in their protobuf form (the bytes a data asset holds); the container written back
// to bytes must read as the same.
// seeds: framework/data/tests/GameDataBufferTest.cpp

#include "framework/data/GameDataBuffer.h"
#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::GameDataBuffer buffer;
    buffer.protoMemoryArray.assign(data, data + size);
    std::unique_ptr<game::GameDataContainer> container;
    try {
        container = buffer.ToGameDataContainer();
        container->LoadData(true);
    } catch (const game::GameDataLoadError&) {
        return 0;
    }
    game::GameDataBuffer written;
    written.FromGameDataContainer(*container);
    game::GameDataBuffer rewritten;
    rewritten.FromGameDataContainer(*written.ToGameDataContainer());
    FUZZ_CHECK(rewritten.protoMemoryArray == written.protoMemoryArray);
    return 0;
}
