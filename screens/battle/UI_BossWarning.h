#pragma once

#include "ui_holders/UI_BossWarning_Generated.h"

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The boss warning: its skeletal animation plays once, the warning sound sounds twice, and the window removes
// itself when the animation completes (the controller waits for that before the boss wave goes on).
class UI_BossWarning : public UI_BossWarning_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_BossWarning;

    static void Reflect(engine::TypeBuilder<UI_BossWarning>&) {}

protected:
    void Start() override;

private:
    engine::Routine WarningSound();
    void Remove();

    engine::Subscription completed_;
    bool removed_ = false;
};

}  // namespace game
