// Saved time-limit boxes: any bytes as the JSON object of one box of the save's box section. A damaged object
// changes nothing and answers false, never a crash; a box that reads writes itself back.
// seeds: model/tests/TimeLimitBoxTest.cpp persistence/tests/EconomySectionsTest.cpp
// dict: json
#include "model/GameRunningData.h"
#include "model/records/TimeLimitBox.h"
#include "tests/support/PackagedModelHost.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

namespace {

bool Start() {
    testsupport::StartPackagedModelHost();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = Start();
    (void)started;
    const auto obj = nlohmann::json::parse(data, data + size, nullptr, false);
    if (obj.is_discarded()) return 0;
    game::TimeLimitBox box;
    if (box.InitWithJsonObj(obj)) {
        nlohmann::ordered_json back;
        box.Visit(back);
    }
    return 0;
}
