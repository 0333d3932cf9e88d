// One of the three analytics texts of the save from arbitrary bytes: the first byte picks the text, the rest is
// read into a controller over the packaged tables the way the load does. A damaged text changes what it can and
// never crashes; what is then written reads back to the same text.
// seeds: online/tests/AnalyticsTest.cpp
// dict: json
#include "online/DotDataSection.h"
#include "persistence/ArchiveData.h"
#include "persistence/fuzz/FuzzController.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Text {
    std::string game::ArchiveData::*field;
    void (*load)(const game::SaveOwners&, game::ArchiveData&);
    void (*save)(const game::SaveOwners&, game::ArchiveData&);
};

constexpr Text kTexts[] = {
    {&game::ArchiveData::_mDotData_, &game::DotDataSection::Load, &game::DotDataSection::Save},
    {&game::ArchiveData::_mFirstTimeDot2_, &game::DotDataSection::LoadFirstTime, &game::DotDataSection::SaveFirstTime},
    {&game::ArchiveData::_mDotDataWithGoods_, &game::DotDataSection::LoadGoods, &game::DotDataSection::SaveGoods},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::GameManager* const gm = game::StartFuzzController();
    if (size == 0 || !gm) return 0;
    const Text& text = kTexts[data[0] % std::size(kTexts)];
    const game::SaveOwners owners{*gm, *gm->mRunningData_};
    game::ArchiveData archive("Default");
    archive.*text.field = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        text.load(owners, archive);
    } catch (const std::exception&) {
        // Reported by the registry in the game; the fields read so far stay.
    }
    text.save(owners, archive);
    const std::string written = archive.*text.field;
    text.load(owners, archive);
    text.save(owners, archive);
    FUZZ_CHECK(archive.*text.field == written);
    game::DotDataSection::Reset(owners);
    gm->mFirstTimeDotBit_.assign(160, false);
    gm->mGoodsGetValue_.clear();
    return 0;
}
