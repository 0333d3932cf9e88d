/*
 * Counts haptic requests that pass two switches, the user setting and amplitude support, and drops
 * the rest. Both start on, so requests count until GlobleInit turns amplitude support off; from
 * then on none do, until a reset.
 */
#include "framework/sound/VibrationHelper.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"

namespace game {
namespace {

int sPlayed = 0;

bool CanPlay() {
    return VibrationHelper::sVibrationEnable_ && VibrationHelper::sAmplitudesSupport_;
}

}  // namespace

bool VibrationHelper::sVibrationEnable_ = true;
bool VibrationHelper::sAmplitudesSupport_ = true;

void VibrationHelper::GlobleInit() {
    sAmplitudesSupport_ = false;
    engine::Debug::Log(engine::StringFormat::Format("AndroidHasAmplitudeControl = {0}", sAmplitudesSupport_));
}

void VibrationHelper::SetVibrationEnable(bool e) {
    sVibrationEnable_ = e;
}

void VibrationHelper::VibrationByType(HapticTypes, bool) {
    if (CanPlay()) ++sPlayed;
}

void VibrationHelper::VibrationAdvance(const std::string&, const std::vector<long>&, const std::vector<int>&, int,
                                       const std::vector<long>&, const std::vector<int>&, const std::vector<int>&, int,
                                       bool) {
    if (CanPlay()) ++sPlayed;
}

int VibrationHelper::PlayedCount() {
    return sPlayed;
}

// Must restore the same values as the initialisers above, so that state after a reset matches a
// fresh start.
void VibrationHelper::Internal_Reset() {
    sVibrationEnable_ = true;
    sAmplitudesSupport_ = true;
    sPlayed = 0;
}

ENGINE_RESET_HOOK(&VibrationHelper::Internal_Reset)

}  // namespace game
