/*
 * Hands the stored haptic pattern to VibrationHelper and registers the asset type with its three
 * fields for the engine's reflection.
 */
#include "bullets/effects/HapticPatternAsset.h"

#include "framework/sound/VibrationHelper.h"

namespace game {

void HapticPatternAsset::Play() const {
    // Copied element by element, because long and the stored 64-bit integer are distinct types on
    // some platforms.
    const std::vector<long> pattern(androidPattern.begin(), androidPattern.end());
    VibrationHelper::VibrationAdvance(iOSJSONString, pattern, androidAmplitudes, -1, {}, {}, {}, -1, false);
}

void HapticPatternAsset::Reflect(engine::TypeBuilder<HapticPatternAsset>& t) {
    t.Field("iOSJSONString", &HapticPatternAsset::iOSJSONString);
    t.Field("androidPattern", &HapticPatternAsset::androidPattern);
    t.Field("androidAmplitudes", &HapticPatternAsset::androidAmplitudes);
}

ENGINE_REGISTER_TYPE(HapticPatternAsset)

}  // namespace game
