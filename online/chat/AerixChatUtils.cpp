#include "online/chat/AerixChatModels.h"
#include "platform/engine/Clock.h"

namespace game {

std::int64_t AerixChatUtils::GetTimeStamp() {
    const std::int64_t ticks = engine::Clock::UtcNowTicks() - engine::Clock::kUnixEpochTicks;
    const std::int64_t half = engine::Clock::kTicksPerSecond / 2;
    // Floor division keeps the rounding right before 1970 as well.
    const std::int64_t shifted = ticks + half;
    std::int64_t seconds = shifted / engine::Clock::kTicksPerSecond;
    if (shifted % engine::Clock::kTicksPerSecond < 0) --seconds;
    return seconds;
}

}  // namespace game
