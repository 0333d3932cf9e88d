// The download cache's index ("filedirmeta"): entries of url and file name; names never leave the folder.
// seeds: framework/sdk/tests/FileLRUCacheTest.cpp

#include "framework/sdk/FileLRUCache.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::FileLRUCache;
    const auto entries = FileLRUCache::ParseIndex(testsupport::FuzzText(data, size));
    for (const auto& [url, name] : entries) {
        FUZZ_CHECK(!url.empty());
        FUZZ_CHECK(FileLRUCache::IsPlainFileName(name));
    }
    FUZZ_CHECK(FileLRUCache::ParseIndex(FileLRUCache::FormatIndex(entries)) == entries);
    return 0;
}
