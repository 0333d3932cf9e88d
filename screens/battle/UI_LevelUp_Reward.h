#pragma once

#include "ui_holders/UI_LevelUp_Reward_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// A new rank of the player. The rank's diamonds are granted by the model as the rank is reached; this window
// only shows it.
class UI_LevelUp_Reward : public UI_LevelUp_Reward_Generated {
public:
    void Init() override;
    // `rankLevel`: the rank as the player sees it (the model's rank + 1).
    void InitWithData(int rankLevel);
    void SimulateClick();
    static void Reflect(engine::TypeBuilder<UI_LevelUp_Reward>& t);
};

}  // namespace game
