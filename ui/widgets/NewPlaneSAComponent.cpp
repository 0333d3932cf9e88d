/*
 * Registers the new-plane cell, which adds no behaviour here.
 */
#include "ui/widgets/NewPlaneSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(NewPlaneSAComponent);

}  // namespace game
