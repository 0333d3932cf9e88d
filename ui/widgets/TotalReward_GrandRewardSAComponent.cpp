/*
 * Registers the cell type, which adds no behaviour to its base.
 */
#include "ui/widgets/TotalReward_GrandRewardSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(TotalReward_GrandRewardSAComponent);

}  // namespace game
