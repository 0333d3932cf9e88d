/*
 * Draws one entry of UI_PvpFriendlyMatch::kStakes, so the button's amount follows the friendly
 * room's own table.
 */
#include "screens/social/Btn_Bet_ItemSAComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/social/UI_PvpFriendlyMatch.h"
#include "ui/UI_WindowBase.h"

#include <string>

namespace game {

void Btn_Bet_ItemSAComponent::SetStake(int index) {
    const auto& stakes = UI_PvpFriendlyMatch::kStakes;
    // Checked before anything is drawn: an index of -1 or stakes.size() leaves the former icon and
    // amount together.
    if (index < 0 || index >= static_cast<int>(stakes.size())) return;
    // One flag drives both icons with opposite values, so a valid index never shows two
    // currencies.
    const bool diamonds = index == UI_PvpFriendlyMatch::kDiamondStake;
    UI_WindowBase::SetShown(Icon_Gem, diamonds);
    UI_WindowBase::SetShown(Icon_Coin, !diamonds);
    if (Text_Bet_Num) Text_Bet_Num->SetText(std::to_string(stakes[static_cast<std::size_t>(index)]));
}

engine::Button* Btn_Bet_ItemSAComponent::Button() const {
    return gameObject()->GetComponent<engine::Button>();
}

void Btn_Bet_ItemSAComponent::Reflect(engine::TypeBuilder<Btn_Bet_ItemSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(Btn_Bet_ItemSAComponent);

}  // namespace game
