/*
 * Holds the enabled flag and the rotation rate as independent values in one function-local state:
 * a rate set while disabled is still read back, and a reset restores disabled and zero.
 */
#include "platform/engine/Gyroscope.h"

#include "platform/engine/Runtime.h"

namespace engine {

namespace {

struct GyroState {
    bool enabled = false;
    Vector3 rate{};
};

GyroState& S() {
    static GyroState s;
    return s;
}

}  // namespace

bool Gyroscope::enabled() {
    return S().enabled;
}

void Gyroscope::SetEnabled(bool on) {
    S().enabled = on;
}

Vector3 Gyroscope::rotationRateUnbiased() {
    return S().rate;
}

void Gyroscope::SetRotationRateUnbiased(const Vector3& rate) {
    S().rate = rate;
}

void Gyroscope::Internal_Reset() {
    S() = GyroState{};
}

}  // namespace engine

ENGINE_RESET_HOOK(&engine::Gyroscope::Internal_Reset)
