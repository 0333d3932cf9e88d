#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// One possible reward of a bounty card: its icon and count, bound by name.

class MaybeRewardItemSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon_Item;
    engine::Ref<engine::Text> Text_Count;
    static void Reflect(engine::TypeBuilder<MaybeRewardItemSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
