/*
 * Declares an unlock panel with one button and one duration label; the unlocking itself is a
 * handler set up in Bind, so there is no public action.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/chests/ChestPanel.h"

namespace game {

// The pass holder's unlock: whole hours.
class Chest_UnlockTokenSAComponent : public ChestPanel {
public:
    engine::Ref<engine::Button> Btn_Unlock;
    engine::Ref<engine::Text> Text_TMP_UnlcokTime;
    static void Reflect(engine::TypeBuilder<Chest_UnlockTokenSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_UnlockTokenSAComponent"; }
};

}  // namespace game
