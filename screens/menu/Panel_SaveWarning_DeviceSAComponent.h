#pragma once

#include "ui_holders/Panel_SaveWarning_DeviceSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The confirm panel for keeping the device save: confirm closes it and answers "device"; cancel closes it. The dialog
// (UI_SaveGame) answers the events its buttons fire.
class Panel_SaveWarning_DeviceSAComponent : public Panel_SaveWarning_DeviceSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Panel_SaveWarning_DeviceSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
