// A server player snapshot from arbitrary bytes, applied over the local progress or merged with it: the first
// byte picks how (merged, applied as is, applied over the local save), the rest is the wire form of the snapshot.
// Whatever it holds must apply or be refused with a line, never crash, hang or read out of range, and every save
// section must write itself afterwards.
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BackEndItems.h"
#include "persistence/ArchiveData.h"
#include "persistence/SectionRegistry.h"
#include "persistence/SnapshotApply.h"
#include "persistence/fuzz/FuzzController.h"
#include "protocol/Plane.pb.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The online services convert wire items in the game; here an id names its table and row the same way, so the
// storage steps run over whatever the tables hold.
void InstallConverters() {
    using game::BaseItemData;
    game::BackEndItems::Install({
        .convertFrom = {},
        .convertGoods = [](const GoodsItem& g) -> std::shared_ptr<BaseItemData> {
            auto item = BaseItemData::CreateBaseItem<game::ItemData>(static_cast<int>(g.itemid() / 10000),
                                                                     static_cast<int>(g.itemid() % 10000));
            if (item) item->SetmCount_(static_cast<int>(g.count()));
            return item;
        },
        .convertEquipments =
            [](const EquipmentItem& e) {
                std::vector<std::shared_ptr<game::BaseEquipmentData>> pieces;
                for (std::uint32_t i = 0; i < e.count(); ++i) {
                    auto piece = BaseItemData::CreateBaseItem<game::BaseEquipmentData>(
                        static_cast<int>(e.itemid() / 1000000), static_cast<int>(e.itemid() / 1000 % 1000));
                    if (!piece) break;
                    pieces.push_back(std::move(piece));
                }
                return pieces;
            },
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static game::GameManager* const gm = [] {
        game::GameManager* made = game::StartFuzzController();
        InstallConverters();
        return made;
    }();
    if (size == 0 || !gm) return 0;
    Person person;
    if (!person.ParseFromArray(data + 1, static_cast<int>(size - 1))) return 0;
    const game::SaveOwners owners{*gm, *gm->mRunningData_};
    switch (data[0] % 3) {
        case 0:
            game::SnapshotApply::MergePlayerProgress(*gm, &person);
            break;
        case 1:
            game::SnapshotApply::CheckPerson(*gm, &person, false);
            break;
        default:
            game::SnapshotApply::CheckPerson(*gm, &person, true);
            break;
    }
    auto& registry = game::SectionRegistry::Instance();
    game::ArchiveData archive("Default");
    for (const auto id : game::SectionRegistry::FullSaveOrder())
        if (!id.empty() && !registry.Save(id, owners, archive, true, true)) __builtin_trap();
    registry.ResetAll(owners);
    // The refreshes the apply schedules for the next frames.
    engine::Runtime::RunFrames(2);
    return 0;
}
