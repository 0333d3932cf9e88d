/*
 * The flag starts out true, and the registered reset hook puts it back to true if it was cleared.
 */
#include "controller/links/ChangeResolutionByCheckFPSLink.h"

#include "platform/engine/Runtime.h"

namespace game {

bool ChangeResolutionByCheckFPSLink::mCheckActived_ = true;

void ChangeResolutionByCheckFPSLink::Internal_Reset() {
    mCheckActived_ = true;
}

}  // namespace game

ENGINE_RESET_HOOK(&game::ChangeResolutionByCheckFPSLink::Internal_Reset)
