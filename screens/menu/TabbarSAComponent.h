#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The holder of the pager's tab strip. The pager drives the strip; the holder has no behaviour of its own.
class TabbarSAComponent : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TabbarSAComponent>& t);
};

}  // namespace game
