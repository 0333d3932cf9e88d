/*
 * Declares the slot button of a locked chest; RefreshQueue is public and separate from Draw, so
 * the queue marks can be updated without redrawing the rest.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "screens/chests/ChestSlotButton.h"

#include <array>
#include <string>

namespace game {

// A locked chest: its name and duration, the pass's queue marks.
class Btn_Chest_UnlockSAComponent : public ChestSlotButton {
public:
    engine::Ref<engine::Text> Text_TMP_Type;
    // Of the three time labels Draw shows the one that fits the duration's unit.
    engine::Ref<engine::Text> Text_TMP_Time_H;
    engine::Ref<engine::Text> Text_TMP_Time_M;
    engine::Ref<engine::Text> Text_TMP_Time_S;
    engine::Ref<engine::GameObject> Text_TMP_lock;
    engine::Ref<engine::GameObject> Bg_Queued;
    engine::Ref<engine::GameObject> Text_TMP_CanQueue;

    void RefreshQueue();
    static void Reflect(engine::TypeBuilder<Btn_Chest_UnlockSAComponent>& t) { t.Base<ChestSlotButton>(); }

protected:
    void BindUIComponents() override;
    void Draw() override;
    void OnDestroy() override;

private:
    // Label formats in the order hours, minutes, seconds, indexed by the duration's unit.
    std::array<std::string, 3> formats_;
    // Set once the refresh callback is registered; OnDestroy unregisters only then.
    bool listening_ = false;
};

}  // namespace game
