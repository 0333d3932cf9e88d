#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>

namespace game {

// The parent of a map entry's reward preview icons.
class Bg_ActivityMap_RewardListSAComponent : public engine::Behaviour {
public:
    static constexpr std::string_view NAME = "Bg_ActivityMap_RewardListSAComponent";
    static void Reflect(engine::TypeBuilder<Bg_ActivityMap_RewardListSAComponent>&) {}
};

}  // namespace game
