/*
 * Looks up the icon image and the count text by child name on awakening; it writes neither itself.
 */
#include "screens/stages/MaybeRewardItemSAComponent.h"

#include "screens/ScreenControls.h"

namespace game {

void MaybeRewardItemSAComponent::Awake() {
    Icon_Item = ScreenControls::Find<engine::Image>(transform(), "Icon_Item");
    Text_Count = ScreenControls::Find<engine::Text>(transform(), "Text_Count");
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::MaybeRewardItemSAComponent)
