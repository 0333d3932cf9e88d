// Saved items: any bytes read as the JSON object of one item of the save's item and equipment sections.
// A damaged object must give no item (or an item that writes itself back), never a crash.
// seeds: model/tests/*.cpp
// dict: json
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "tests/support/PackagedModelHost.h"

#include <cstddef>
#include <cstdint>

namespace {

// The model's host and the packaged containers, made once: the saved form reads its tables again.
bool Start() {
    testsupport::StartPackagedModelHost();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = Start();
    (void)started;
    const auto obj = game::ItemJson::parse(data, data + size, nullptr, false);
    if (obj.is_discarded()) return 0;
    std::shared_ptr<game::BaseItemData> item;
    game::BaseItemData::CreateByJsonObject(obj, item);
    if (item) {
        game::ItemJson back;
        item->Visit(back);
    }
    return 0;
}
