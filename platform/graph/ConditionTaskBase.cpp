#include "platform/graph/ConditionTaskBase.h"

namespace engine {

bool ConditionTaskBase::Check() {
    if (!EnsureInit()) return false;
    // A condition that throws answers false, whatever its invert flag.
    bool result = false;
    if (!CallHook("OnCheck", [&] { result = OnCheck(); })) return false;
    return result != invert;
}

}  // namespace engine
