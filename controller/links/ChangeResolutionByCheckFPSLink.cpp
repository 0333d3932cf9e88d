#include "controller/links/ChangeResolutionByCheckFPSLink.h"

#include "platform/engine/Runtime.h"

namespace game {

bool ChangeResolutionByCheckFPSLink::mCheckActived_ = true;

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    engine::Runtime::AddResetHook([] { ChangeResolutionByCheckFPSLink::mCheckActived_ = true; });
    return true;
}();

}  // namespace

}  // namespace game
