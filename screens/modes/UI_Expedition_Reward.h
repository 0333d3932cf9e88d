#pragma once

#include "ui_holders/UI_Expedition_Reward_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The preview of a difficulty's chest: its name, description and items (gold at the idle rate).
class UI_Expedition_Reward : public UI_Expedition_Reward_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_Reward;
    void OnInit(int difficultyIndex);
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_Expedition_Reward>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
