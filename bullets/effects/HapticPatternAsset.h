#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A haptic pattern for the two phone platforms: a pattern text for one, a waveform of timings (ms) and
// amplitudes for the other. Passed on to the haptics layer as it is.
class HapticPatternAsset : public engine::DataAsset {
public:
    std::string iOSJSONString;
    std::vector<std::int64_t> androidPattern;
    std::vector<int> androidAmplitudes;

    // Plays once, with no game-controller pattern and no fallback.
    void Play() const;

    static void Reflect(engine::TypeBuilder<HapticPatternAsset>& t);
};

}  // namespace game
