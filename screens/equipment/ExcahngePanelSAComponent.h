#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

namespace game {

class UI_EventExtend;

// The equipment page's left/right swap panel: the two slot copies, the two arrows, the pending piece's place, and
// the mask around them, whose tap (like the back key) dismisses the panel.
class ExcahngePanelSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ExchangeItems;
    engine::Ref<engine::Button> SelectArrow1;
    engine::Ref<engine::Button> SelectArrow2;
    engine::Ref<engine::Transform> TempEquipPos;
    engine::Ref<UI_EventExtend> Bg_ExchangeMask;

    void BindUIComponents();

    static void Reflect(engine::TypeBuilder<ExcahngePanelSAComponent>&) {}

protected:
    void Awake() override { BindUIComponents(); }
};

}  // namespace game
