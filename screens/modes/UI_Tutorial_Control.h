#pragma once

#include "ui_holders/UI_Tutorial_Control_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The move lesson of the first battle: done once the finger, held past a short settling time, has moved more
// than 30 screen pixels sideways from where it came down.
class UI_Tutorial_Control : public UI_Tutorial_Control_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Tutorial_Control;
    static constexpr float kSwipeDistance = 30.0f;
    static constexpr float kSettleTime = 0.1f;

    float startPosX = 0;
    float opTime = 0;
    bool opTag = true;

    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Tutorial_Control>& t) { t.Base<BattleLesson>(); }

protected:
    void Update() override;
};

}  // namespace game
