#pragma once

#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEnumUtility.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

// The value, random range and use-random flag behind each BulletEmitterProperty of an emitter's running
// copy, read and written as float (integer fields truncated toward zero on write). A missing copy or a
// property outside the table reads 0 or false and writes nothing.
class BulletEmitterPropertyAccess {
public:
    static float Value(const BulletEmitterAsset* a, BulletEmitterProperty p);
    static void SetValue(BulletEmitterAsset* a, BulletEmitterProperty p, float v);
    static float RandomValue(const BulletEmitterAsset* a, BulletEmitterProperty p);
    static void SetRandomValue(BulletEmitterAsset* a, BulletEmitterProperty p, float v);
    static bool UseRandom(const BulletEmitterAsset* a, BulletEmitterProperty p);
    static void SetUseRandom(BulletEmitterAsset* a, BulletEmitterProperty p, bool flag);

    // The integer properties: 4, 7 and 9.
    static bool IsInt(BulletEmitterProperty p);
    // The editor's (label, property) pairs, in property order.
    static const std::vector<std::pair<std::string, BulletEmitterProperty>>& Names();
    static std::string Label(BulletEmitterProperty p);
};

}  // namespace game
