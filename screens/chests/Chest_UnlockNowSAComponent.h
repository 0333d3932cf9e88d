#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/chests/ChestPanel.h"
#include "screens/chests/ChestSlot.h"

namespace game {

// An unlocking chest finished now at the price of its time left, polled about once a second.
class Chest_UnlockNowSAComponent : public ChestPanel {
public:
    int mOpenCost = 0;
    ChestSlot::Countdown countdown;
    engine::Ref<engine::Button> Btn_UnlockNow;
    engine::Ref<engine::Text> Text_CountTime;
    engine::Ref<engine::Text> Text_TMP_GemNum;
    void Update() override;
    void Poll();
    void UnlockNow();
    static void Reflect(engine::TypeBuilder<Chest_UnlockNowSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_UnlockNowSAComponent"; }

private:
    void Show(int left);
};

}  // namespace game
