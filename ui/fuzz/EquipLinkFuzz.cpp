// Chat equipment links come from other players: any text must give a record or null, never a crash.
#include "platform/engine/Log.h"
#include "tests/support/FakeUiLinks.h"
#include "ui/widgets/EquipLink.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static testsupport::FakeGameRunningData model = [] {
        engine::Log::SetConsole(false);
        testsupport::FakeGameRunningData m;
        for (int table : {2, 3, 4, 5, 7}) {
            m.rowCounts[table] = 40;
            m.makers[table] = [table](int row, int) { return testsupport::MakeEquip(table, row); };
        }
        return m;
    }();
    static auto binding = game::Link<game::IGameRunningData>::Bind(model);
    game::EquipLink::GetEquipByJson(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
