#include "framework/GlobleUtil.h"

#include "platform/engine/StringFormat.h"

#include <array>
#include <cmath>

namespace game {

std::string GlobleUtil::FormatFileSize(double size) {
    static constexpr std::array<const char*, 6> kUnits = {"B", "K", "M", "G", "T", "P"};
    std::size_t unit = 0;
    while (size >= 1024 && unit + 1 < kUnits.size()) {
        size /= 1024;
        ++unit;
    }
    return engine::StringFormat::ToString(std::nearbyint(size)) + kUnits[unit];
}

}  // namespace game
