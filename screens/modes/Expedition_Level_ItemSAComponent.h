#pragma once

#include "ui_holders/Expedition_Level_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// One cell of the expedition map: a button; the map puts the cell's pictures and effects under it.
class Expedition_Level_ItemSAComponent : public Expedition_Level_ItemSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Expedition_Level_ItemSAComponent>&) {}
};

}  // namespace game
