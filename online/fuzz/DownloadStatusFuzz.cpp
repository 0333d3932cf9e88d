// The download status cache "VelkDownloadConfig.dat" from arbitrary text: a damaged file counts as no records, a
// record never names a file other than its address's, and what reads writes back the same.
// seeds: online/tests/BundleDownloadsTest.cpp
// dict: json
#include "online/bundles/AllUrlStatus.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::AllUrlStatus cache;
    if (!cache.FromText(std::string(testsupport::FuzzText(data, size)))) {
        FUZZ_CHECK(cache.urlStatusDict.empty());
        return 0;
    }
    for (const auto& [url, record] : cache.urlStatusDict)
        FUZZ_CHECK(record->cacheName == game::UrlDownloadStatus::CacheNameOf(url));
    const std::string text = cache.ToText();
    game::AllUrlStatus again;
    FUZZ_CHECK(again.FromText(text));
    FUZZ_CHECK(again.ToText() == text);
    return 0;
}
