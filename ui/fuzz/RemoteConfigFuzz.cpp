// The backup remote configuration is a JSON text of the first scene; whatever it holds, the ad rules must read
// a value or the default.
// seeds: framework/sdk/tests/AdHelpersTest.cpp ui/widgets/tests/DebugToolsTest.cpp
// dict: json
#include "framework/sdk/SDKHelper.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::SDKHelper::Internal_Reset();
    game::SDKHelper::LocalConfigSource = [&text] { return std::optional<std::string>(text); };
    game::SDKHelper::GetRemoteConfigInt("banner_start");
    game::SDKHelper::GetRemoteConfigInt("inter_interval");
    game::SDKHelper::GetRemoteConfigBoolean("inter_level_end");
    game::SDKHelper::LocalConfigSource = nullptr;
    return 0;
}
