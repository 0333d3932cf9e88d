#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "screens/chests/ChestSlot.h"
#include "screens/chests/ChestSlotButton.h"

namespace game {

// An unlocking chest: its countdown and finish-now price, polled about once a second.
class Btn_Chest_UnlockingSAComponent : public ChestSlotButton {
public:
    engine::Ref<engine::Text> Text_CountTime;
    engine::Ref<engine::Text> Text_TMP_GemNum;
    ChestSlot::Countdown countdown;

    void Update() override;
    // One poll: the texts, or the chest made ready once less than a second is left.
    void Poll();
    static void Reflect(engine::TypeBuilder<Btn_Chest_UnlockingSAComponent>& t) { t.Base<ChestSlotButton>(); }

protected:
    void BindUIComponents() override;
    void Draw() override;

private:
    void Show(int left);
};

}  // namespace game
