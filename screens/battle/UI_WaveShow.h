#pragma once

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

}  // namespace game
