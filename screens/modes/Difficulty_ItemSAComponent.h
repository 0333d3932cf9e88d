#pragma once

#include "ui_holders/Difficulty_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// One difficulty box: its background, name and chest, and the marks of a completed difficulty.
class Difficulty_ItemSAComponent : public Difficulty_ItemSAComponent_Generated {
public:
    void OnInit(int difficulty, bool isComplete);
    static void Reflect(engine::TypeBuilder<Difficulty_ItemSAComponent>&) {}
};

}  // namespace game
