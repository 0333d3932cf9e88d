/*
 * Declares the unlock panel that shows one of three duration labels beside an unlock button and a
 * pass button.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/chests/ChestPanel.h"

namespace game {

// The first unlock without the pass: the duration and the pass's offer.
class Chest_UnlockSAComponent : public ChestPanel {
public:
    engine::Ref<engine::Button> Btn_Unlock;
    engine::Ref<engine::Button> Btn_BuyToken;
    // One label per unit; Draw shows the one that fits the chest's duration and hides the others.
    engine::Ref<engine::Text> Text_TMP_UnlcokTime_H, Text_TMP_UnlcokTime_M, Text_TMP_UnlcokTime_S;
    void Unlock();
    static void Reflect(engine::TypeBuilder<Chest_UnlockSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_UnlockSAComponent"; }
};

}  // namespace game
