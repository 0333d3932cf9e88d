#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>

namespace game {

class GameManager;

// Rescues an enemy that stays outside the playfield too long: after a grace period it counts the frames it
// spends outside (scaled by the time scale, adding up over separate excursions) and, past the count, glides
// back to the middle of the playfield's height.
class EnemyOutScreenColliderChecker : public engine::Behaviour {
public:
    std::int32_t mCheckCount_ = 100;
    std::int32_t mIgnoreTimer_ = 600;
    float mCheckTimer_ = 0;
    engine::Ref<engine::Transform> mCurTrans_;
    bool mCheckIgnore_ = true;
    engine::Ref<GameManager> mGM_;

    static void Reflect(engine::TypeBuilder<EnemyOutScreenColliderChecker>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
