#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/chests/ChestSlotButton.h"

namespace game {

// A ready chest: a tap opens it.
class Btn_Chest_UnlockedSAComponent : public ChestSlotButton {
public:
    static void Reflect(engine::TypeBuilder<Btn_Chest_UnlockedSAComponent>& t) { t.Base<ChestSlotButton>(); }

protected:
    void BindUIComponents() override;
    void Draw() override;
    void OnTap() override;
};

}  // namespace game
