#pragma once

#include "ui_holders/Panel_SaveWarning_FailedSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The save-conflict dialog's failure panel: confirm finishes the dialog with nothing applied. The dialog (UI_SaveGame)
// answers the events its buttons fire.
class Panel_SaveWarning_FailedSAComponent : public Panel_SaveWarning_FailedSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Panel_SaveWarning_FailedSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
