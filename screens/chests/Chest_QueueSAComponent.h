/*
 * Declares the panel for a chest that has to wait its turn. Bind fills the widget references, Draw
 * prices the chest, and the two public actions work on the slot index inherited from ChestPanel.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/chests/ChestPanel.h"

namespace game {

// Another chest unlocks: finish this one now at its full-time price, or queue it with the pass.
class Chest_QueueSAComponent : public ChestPanel {
public:
    // Set by Draw and spent unchanged by UnlockNow; it stays 0 until a chest has been drawn.
    int mOpenCost = 0;
    engine::Ref<engine::Button> Btn_UnlockNow;
    engine::Ref<engine::Text> Text_TMP_GemNum;
    engine::Ref<engine::GameObject> NoToken;
    engine::Ref<engine::Button> Btn_BuyToken;
    engine::Ref<engine::GameObject> TokenHolder;
    engine::Ref<engine::Button> Btn_Queue;
    engine::Ref<engine::GameObject> TokenHolder_Queued;
    void UnlockNow();
    void Queue();
    static void Reflect(engine::TypeBuilder<Chest_QueueSAComponent>& t) { t.Base<ChestPanel>(); }

protected:
    void Bind(const char* holder) override;
    void Draw() override;
    const char* HolderName() const override { return "Chest_QueueSAComponent"; }

private:
    // Called by both Draw and Queue, since each can change which holder belongs on screen.
    void RefreshQueue();
};

}  // namespace game
