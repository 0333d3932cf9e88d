#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BulletEmitterGroup;

// A phantom copy of the player's plane that trails its leader (the plane or the copy before it) and fires the
// plane's main weapon pattern with a share of its attack. The plane makes it (`Player::CreatePlantom`); its
// model, weapon and following arrive with the phantom copies' own behaviour.
class Plantom : public engine::Behaviour {
public:
    // Starts the copy from the current plane's model key and the weapon group's asset path, following `parent`
    // and mirroring the plane's main weapon `originEg`.
    void Init(engine::GameObject* parent, const std::string& modelPath, const std::string& egPath,
              BulletEmitterGroup* originEg);

    float AttackRatio() const { return mAtkRatio_; }
    void SetAttackRatio(float ratio) { mAtkRatio_ = ratio; }

    static void Reflect(engine::TypeBuilder<Plantom>& t);

    engine::Ref<engine::Transform> mOrigin_;
    engine::Ref<BulletEmitterGroup> mOriginEmitterGroup;
    float mAtkRatio_ = 0.5f;
};

}  // namespace game
