#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// Turns an object's nose toward the direction it moves in.
class MoveChangeDir : public engine::Behaviour {
public:
    float mChangeRate_ = 60;
    engine::Ref<engine::Transform> mCurTrans_;
    engine::Vector3 mLastPos_{};

    // The facing rule of the moving enemies: the z angle turns the short way toward atan2(d) + 90 degrees by
    // the factor rate × frame time, x and y kept; `d` need not be normalised (zero turns nothing).
    static void FaceAlong(engine::Transform& t, const engine::Vector3& d, float rate, float dt);

    static void Reflect(engine::TypeBuilder<MoveChangeDir>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
