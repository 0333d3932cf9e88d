#include "battle/player/Plantom.h"

#include "bullets/BulletEmitterGroup.h"
#include "platform/engine/GameObject.h"

namespace game {

void Plantom::Init(engine::GameObject* parent, const std::string& /*modelPath*/, const std::string& /*egPath*/,
                   BulletEmitterGroup* originEg) {
    mOrigin_ = parent ? parent->transform() : nullptr;
    mOriginEmitterGroup = originEg;
}

void Plantom::Reflect(engine::TypeBuilder<Plantom>& t) {
    t.Field("mAtkRatio_", &Plantom::mAtkRatio_);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Plantom)
