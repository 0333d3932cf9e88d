#pragma once

#include "ui_holders/UI_Tutorial_Stage3_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The defend-mode lesson: two pages, each closed by a tap.
class UI_Tutorial_Stage3 : public UI_Tutorial_Stage3_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Tutorial_Stage3;

    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Tutorial_Stage3>& t) { t.Base<BattleLesson>(); }

private:
    void NextPage();
    void Finish();
};

}  // namespace game
