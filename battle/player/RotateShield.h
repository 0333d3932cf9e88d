#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Two shield bodies circling the fighter: they spread from its centre as the root grows in, then the root turns
// at `mRotateSpeed_` degrees a second of game time. What the bodies do on contact is set on the template.
class RotateShield : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mRootNode_;
    engine::Ref<engine::Transform> mShield1_;
    engine::Ref<engine::Transform> mShield2_;
    float mRotateSpeed_ = 0;

    static void Reflect(engine::TypeBuilder<RotateShield>& t);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
