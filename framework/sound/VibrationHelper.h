#pragma once

#include <string>
#include <vector>

namespace game {

// Preset haptics of the device haptics layer.
enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

// The switch in front of the device haptics. Headless nothing vibrates: what would have played is recorded.
class VibrationHelper {
public:
    static void GlobleInit();
    static void SetVibrationEnable(bool e);
    static void VibrationByType(HapticTypes type, bool defaultToRegularVibrate = false);
    static void VibrationAdvance(const std::string& iOSJSONString, const std::vector<long>& androidPattern,
                                 const std::vector<int>& androidAmplitudes, int androidRepeat,
                                 const std::vector<long>& rumblePattern,
                                 const std::vector<int>& rumbleLowFreqAmplitudes,
                                 const std::vector<int>& rumbleHighFreqAmplitudes, int rumbleRepeat,
                                 bool fallbackOldiOS = false);

    static bool sVibrationEnable_;
    static bool sAmplitudesSupport_;

    // Haptics that would have played, for checks.
    static int PlayedCount();
    static void Internal_Reset();
};

}  // namespace game
