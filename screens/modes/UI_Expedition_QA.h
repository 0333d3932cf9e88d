#pragma once

#include "ui_holders/UI_Expedition_QA_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The quiz of a quiz cell: one statement; the first answer counts. Right pays 10 diamonds and passes the cell,
// wrong plays the cell as an elite battle.
class UI_Expedition_QA : public UI_Expedition_QA_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_QA;
    static constexpr int kRewardDiamonds = 10;
    static constexpr float kCloseDelay = 1.5f;

    void Init() override;
    void Answer(bool pressedTrue);
    bool StatementIsTrue() const { return mAnswer; }

    static void Reflect(engine::TypeBuilder<UI_Expedition_QA>& t) { t.Base<UI_WindowBase>(); }

private:
    engine::Routine CloseLater();

    bool mAnswer = false;
    bool mIsClick = false;
};

}  // namespace game
