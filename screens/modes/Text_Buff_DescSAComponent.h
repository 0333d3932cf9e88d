#pragma once

#include "ui_holders/Text_Buff_DescSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

class HonorRoadEventData;

// One event line of the floor briefing: the event's name with its direction word and its percent.
class Text_Buff_DescSAComponent : public Text_Buff_DescSAComponent_Generated {
public:
    // `buffType` 0 buff, 1 debuff; `flag` 1 swaps the direction words.
    void Show(const HonorRoadEventData& event, int buffType, int flag);

    static void Reflect(engine::TypeBuilder<Text_Buff_DescSAComponent>&) {}
};

}  // namespace game
