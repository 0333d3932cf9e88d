#pragma once

#include "ui_holders/Panel_SaveWarning_CloudSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The confirm panel for keeping the cloud save: confirm closes it and answers "cloud"; cancel closes it. The dialog
// (UI_SaveGame) answers the events its buttons fire.
class Panel_SaveWarning_CloudSAComponent : public Panel_SaveWarning_CloudSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Panel_SaveWarning_CloudSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
