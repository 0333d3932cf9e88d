// One save section's text from arbitrary bytes: the first byte picks the section, the rest is its text, read into
// a controller over the packaged tables the way the load does. A damaged text must be reported (or ignored),
// never crash, hang or read out of range, and the section must write itself back afterwards.
#include "persistence/ArchiveData.h"
#include "persistence/SectionRegistry.h"
#include "persistence/fuzz/FuzzController.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The text fields of the filled slots, by slot id.
struct TextSlot {
    const char* id;
    std::string game::ArchiveData::*field;
};

constexpr TextSlot kSlots[] = {
    {"_mOtherInfos_", &game::ArchiveData::_mOtherInfos_},
    {"_mOtherInfos2_", &game::ArchiveData::_mOtherInfos2_},
    {"_mFirstGameInfo_", &game::ArchiveData::_mFirstGameInfo_},
    {"_mEquipmentData_", &game::ArchiveData::_mEquipmentData_},
    {"_mItemData_", &game::ArchiveData::_mItemData_},
    {"_mTalentSkillData_", &game::ArchiveData::_mTalentSkillData_},
    {"_mPowerData_", &game::ArchiveData::_mPowerData_},
    {"_mRankData_", &game::ArchiveData::_mRankData_},
    {"_mStageProgressData_", &game::ArchiveData::_mStageProgressData_},
    {"_mEndlessData_", &game::ArchiveData::_mEndlessData_},
    {"_mPlayerData_", &game::ArchiveData::_mPlayerData_},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::GameManager* const gm = game::StartFuzzController();
    if (size == 0 || !gm) return 0;
    const TextSlot& slot = kSlots[data[0] % std::size(kSlots)];
    game::ArchiveData archive("Default");
    archive.*slot.field = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    const game::SaveOwners owners{*gm, *gm->mRunningData_};
    auto& registry = game::SectionRegistry::Instance();
    registry.Load(slot.id, owners, archive);
    if (!registry.Save(slot.id, owners, archive, false, true)) __builtin_trap();
    registry.ResetAll(owners);
    return 0;
}
