#pragma once

#include "ui_holders/Panel_SaveWarning_SuccessSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The save-conflict dialog's success panel: confirm finishes the dialog. The dialog (UI_SaveGame) answers the events
// its buttons fire.
class Panel_SaveWarning_SuccessSAComponent : public Panel_SaveWarning_SuccessSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Panel_SaveWarning_SuccessSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
