#pragma once

#include "ui_holders/UI_LevelUp_Reward_Generated.h"
#include "ui_holders/UI_WaveShow_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The wave banner: the wave number grows in, stays and shrinks away (0.6 s of game time), then the window goes.
class UI_WaveShow : public UI_WaveShow_Generated {
public:
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_WaveShow>& t);

private:
    static engine::Routine RemoveAfter(UI_WaveShow* self, double seconds);
};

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
