#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/EdgeCollider2D.h"

#include <array>

namespace game {

// The stretchable beam between the two ends of a trap enemy (kind 6): the line and its hit edge follow the
// ends while `SetLaserLength` moves them apart or together, and half a second after they stop.
class EnemyLinkLaser : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mLink1Trans_;
    engine::Ref<engine::Transform> mLink2Trans_;
    engine::Ref<engine::LineRenderer> mLinkRendererCom_;
    bool mInit_ = false;
    engine::Ref<engine::EdgeCollider2D> mEdgeCollider2DCom_;
    std::array<engine::Vector2, 2> mEdgeColliderPoints_{};
    bool mNeedUpdate_ = false;

    // The ends move to local x = -v/2 and +v/2 over `moveTime` seconds (ease in-sine).
    void SetLaserLength(float v, float moveTime);

    static void Reflect(engine::TypeBuilder<EnemyLinkLaser>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
