// One save section's text (or a user-data record) from arbitrary bytes: the first byte picks the section, the rest
// is its text, read into a controller over the packaged tables the way the load does. A damaged text must be
// reported (or ignored), never crash, hang or read out of range, and the section must write itself back afterwards.
#include "persistence/ArchiveData.h"
#include "persistence/PlayerSnapshot.h"
#include "persistence/SectionRegistry.h"
#include "persistence/fuzz/FuzzController.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TextSlot {
    std::string_view id;
    game::ArchiveData::TextField field;
};

// Every filled slot that keeps its section as a text, in the registry's order.
const std::vector<TextSlot>& Slots() {
    static const std::vector<TextSlot> slots = [] {
        std::vector<TextSlot> out;
        for (const auto& slot : game::SectionRegistry::Slots())
            if (game::SectionRegistry::Instance().IsFilled(slot.id))
                if (const auto field = game::ArchiveData::FindTextField(slot.id)) out.push_back({slot.id, field});
        return out;
    }();
    return slots;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::GameManager* const gm = game::StartFuzzController();
    if (size == 0 || !gm) return 0;
    // One choice past the sections: the text is a user-data record for the snapshot's reader.
    const std::size_t pick = data[0] % (Slots().size() + 1);
    if (pick == Slots().size()) {
        game::PlayerSnapshot::LoadUDTest(*gm, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        return 0;
    }
    const TextSlot& slot = Slots()[pick];
    game::ArchiveData archive("Default");
    archive.*slot.field = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    const game::SaveOwners owners{*gm, *gm->mRunningData_};
    auto& registry = game::SectionRegistry::Instance();
    registry.Load(slot.id, owners, archive);
    if (!registry.Save(slot.id, owners, archive, false, true)) __builtin_trap();
    registry.ResetAll(owners);
    return 0;
}
