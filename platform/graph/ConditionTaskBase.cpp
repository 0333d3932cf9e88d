#include "platform/graph/ConditionTaskBase.h"

namespace engine {

bool ConditionTaskBase::Check() {
    return EnsureInit() && OnCheck() != invert;
}

}  // namespace engine
