#pragma once

#include "ui_holders/Img_StageSAComponent_Generated.h"

#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A stage picture cell: a sprite in its image, or a scene object of the caller's seated under it.
class Img_StageSAComponent : public Img_StageSAComponent_Generated {
public:
    void Init(engine::Sprite* sprite);
    void Init(engine::GameObject* shown);

    static void Reflect(engine::TypeBuilder<Img_StageSAComponent>&) {}
};

}  // namespace game
