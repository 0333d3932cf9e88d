#pragma once

#include "bullets/BulletEnumUtility.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <array>
#include <vector>

namespace engine {
class Camera;
class PolygonCollider2D;
class Transform;
}  // namespace engine

namespace game {

// Measures the visible playfield on z = 0 once per battle scene, hands its corners to the controller and
// builds the trigger bands around it: the four screen edges bullets rebound from and pickups bounce off, the
// four outer bands that end bullets leaving the screen, and the enemy activation band above the top.
class GenerateReboundPhysicObject : public engine::Behaviour {
public:
    GenerateReboundPhysicObject() { SkipFrameCalls(); }

    void Awake() override;

    // (Re)builds the limits and the nine bands.
    void GeneratePhysic();
    // The view's corners `distance` in front of the camera: top-left, top-right, bottom-left, bottom-right.
    std::array<engine::Vector3, 4> GetCorners(float distance) const;

    static void Reflect(engine::TypeBuilder<GenerateReboundPhysicObject>& t);

    int mLayerMaskL_ = 15;
    int mLayerMaskR_ = 16;
    int mLayerMaskT_ = 17;
    int mLayerMaskB_ = 18;
    int mLayerOutScreen_ = 20;
    float mGenerateZoneThreshold_ = 3;
    int mLayerEnemyActiveMask_ = BattleLayer::eEnemyActiveZone;
    float mActiveZoneThreshold_ = 3;
    float mActiveZoneOffsetY_ = -1.5f;
    float mActiveZoneWidthChange_ = 0;
    engine::Ref<engine::Camera> mMainCamera;
    engine::Ref<engine::Transform> mCameraTrans;
    std::array<engine::Vector3, 4> mScreenCorners{};
    std::vector<engine::Ref<engine::PolygonCollider2D>> mScreenBoundColliders;
    engine::Ref<engine::PolygonCollider2D> mEnemyActiveCollider;
    float bannerOffset = 0.4f;

private:
    engine::PolygonCollider2D* MakeBand(const char* name, int layer, std::vector<engine::Vector2> points);
};

}  // namespace game
