#pragma once

#include "bullets/tasks/BulletEmitterPropertyAccess.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

// The property labels the emitter tasks show, and their editor category.
struct BulletEmitterPropertyNaming {
    static constexpr const char* kCategory = "*Velk/发射器";

    static const std::vector<std::pair<std::string, BulletEmitterProperty>>& BulletEmitterPropertyNames() {
        return BulletEmitterPropertyAccess::Names();
    }
    // The label of the property, or empty when it has none.
    static std::string getBulletEmitterPropertyName(BulletEmitterProperty property) {
        return BulletEmitterPropertyAccess::Label(property);
    }
};

}  // namespace game
