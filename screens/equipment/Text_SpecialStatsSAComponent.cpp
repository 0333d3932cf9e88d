/*
 * Passes a row's text on to the Text component on its own object, and does nothing when there is
 * none.
 */
#include "screens/equipment/Text_SpecialStatsSAComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void Text_SpecialStatsSAComponent::SetText(const std::string& text) {
    if (auto* label = gameObject()->GetComponent<engine::Text>()) label->SetText(text);
}

ENGINE_REGISTER_TYPE(Text_SpecialStatsSAComponent);

}  // namespace game
