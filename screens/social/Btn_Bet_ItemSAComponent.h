#pragma once

#include "ui_holders/Btn_Bet_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {
class Button;
}

namespace game {

// A stake button of the chat's PvP tab: the stake's amount with its currency's icon. The chat window makes one
// per stake of the friendly room and handles the tap.
class Btn_Bet_ItemSAComponent : public Btn_Bet_ItemSAComponent_Generated {
public:
    // Shows the friendly room's stake at `index` (0..3, the last in diamonds); another index shows nothing new.
    void SetStake(int index);
    engine::Button* Button() const;
    static void Reflect(engine::TypeBuilder<Btn_Bet_ItemSAComponent>& t);
};

}  // namespace game
