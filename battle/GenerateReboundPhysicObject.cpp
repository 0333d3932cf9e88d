/*
 * Turns the camera's view into playfield limits and trigger colliders. Awake starts
 * GeneratePhysic, which removes the earlier bands, takes four view corners from GetCorners and
 * casts a ray for each onto the playfield surface. The hit points go to mScreenCorners, and from
 * there both to the controller's screen limits and to the outlines that MakeBand turns into child
 * objects. The order matters: the corners must be measured before the limits and bands that are
 * derived from them.
 */
#include "battle/GenerateReboundPhysicObject.h"

#include "battle/BattleServices.h"
#include "bullets/BulletEnumUtility.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

namespace game {

namespace {

// The 3D playfield surface the corner rays hit.
constexpr int kPlayfieldSurfaceMask = 1 << BattleLayer::ePlayField;
// In perspective the ray runs from the camera along a slanted line, so a corner needs more reach
// than the camera's straight distance to the surface. A corner whose surface lies beyond this
// length counts as a miss.
constexpr float kCornerRayLength = 20;

}  // namespace

// This is the class's only call to GeneratePhysic, so a camera that moves or changes later needs
// another call from outside.
void GenerateReboundPhysicObject::Awake() {
    GeneratePhysic();
}

// An orthographic view has the same size at any depth, so `distance` and bannerOffset play no part
// there. In perspective the half height grows with distance: a 60 degree field of view at distance
// 10 gives h = tan(30°) * 10, about 5.77, and an aspect of 0.5 gives w of about 2.89. Without a
// camera all four corners are zero vectors.
std::array<engine::Vector3, 4> GenerateReboundPhysicObject::GetCorners(float distance) const {
    const engine::Camera* camera = mMainCamera.get();
    const engine::Transform* t = mCameraTrans.get();
    if (!camera || !t) return {};
    const engine::Vector3 p = t->position();
    if (camera->orthographic) {
        const float h = camera->orthographicSize;
        const float w = h * camera->aspect();
        return {engine::Vector3(p.x - w, p.y + h, p.z), engine::Vector3(p.x + w, p.y + h, p.z),
                engine::Vector3(p.x - w, p.y - h, p.z), engine::Vector3(p.x + w, p.y - h, p.z)};
    }
    const float h = std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * distance;
    const float w = h * camera->aspect();
    const engine::Vector3 r = t->right(), u = t->up(), f = t->forward() * distance;
    // Only the lower edge is pulled in, which keeps a strip at the bottom of the view outside the
    // playfield. With h at 5.77 and an offset of 0.4 the bottom corners sit 5.37 below the view's
    // centre.
    const float bottom = h - bannerOffset;
    return {p - r * w + u * h + f, p + r * w + u * h + f, p - r * w - u * bottom + f, p + r * w - u * bottom + f};
}

// The outline must list its four points in order around the edge, as the callers do; swapping two
// neighbours would make the quad cross itself.
engine::PolygonCollider2D* GenerateReboundPhysicObject::MakeBand(const char* name, int layer,
                                                                 std::vector<engine::Vector2> points) {
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    go->SetLayer(layer);
    auto* collider = go->AddComponent<engine::PolygonCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetPoints(points);
    go->AddComponent<engine::Rigidbody2D>();
    return collider;
}

// Old bands are removed before the camera is looked up, so a call that finds no camera leaves no
// bands at all, while the controller keeps its former limits.
void GenerateReboundPhysicObject::GeneratePhysic() {
    // The earlier bands go at once, so nothing meets both sets in the next physics step.
    for (const auto& band : mScreenBoundColliders)
        if (band) engine::Object::DestroyImmediate(band->gameObject());
    mScreenBoundColliders.clear();
    // The activation band is not in mScreenBoundColliders, so the loop above does not reach it.
    if (mEnemyActiveCollider) engine::Object::DestroyImmediate(mEnemyActiveCollider->gameObject());
    mEnemyActiveCollider = nullptr;

    // Both references are filled only while empty. To measure another camera, replace mCameraTrans
    // together with mMainCamera, or the old transform stays in use.
    if (!mMainCamera) mMainCamera = engine::Camera::main();
    if (mMainCamera && !mCameraTrans) mCameraTrans = mMainCamera->transform();
    engine::Camera* camera = mMainCamera.get();
    engine::Transform* cameraTrans = mCameraTrans.get();
    if (!camera || !cameraTrans) {
        engine::Log::Warning("GenerateReboundPhysicObject: no camera, the playfield is not measured");
        return;
    }

    const engine::Vector3 cameraPos = cameraTrans->position();
    // For a camera at z = -10 looking along +z the distance is 10, which puts the corners on the
    // plane z = 0.
    const auto corners = GetCorners(-cameraPos.z);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Orthographic rays run parallel, one from each corner; perspective rays all leave the
        // camera and fan out through the corners.
        const engine::Vector3 origin = camera->orthographic ? corners[i] : cameraPos;
        const engine::Vector3 direction = camera->orthographic ? engine::Vector3(0, 0, 1) : corners[i] - cameraPos;
        engine::RaycastHit hit;
        // A ray that misses leaves its corner as it was: zero on the first run, the previous
        // measurement on a later one.
        if (engine::Physics::Raycast(origin, direction, hit, kCornerRayLength, kPlayfieldSurfaceMask))
            mScreenCorners[i] = hit.point;
    }

    const engine::Vector3 tl = mScreenCorners[0], tr = mScreenCorners[1], bl = mScreenCorners[2],
                          br = mScreenCorners[3];
    // Left and right limits are stored separately for the top and bottom edges, because a tilted
    // camera sees a trapezoid. The y limits come from the left corners alone, so both edges are
    // taken to be level. Without a controller the bands are still built.
    if (GameManager* gm = LiveGameManager()) {
        gm->mMaxLeftScreenX_ = tl.x;
        gm->mMinLeftScreenX_ = bl.x;
        gm->mMaxRightScreenX_ = tr.x;
        gm->mMinRightScreenX_ = br.x;
        gm->mMaxScreenY_ = tl.y;
        gm->mMinScreenY_ = bl.y;
    }

    using V = engine::Vector2;
    const float t = mGenerateZoneThreshold_;
    const float w = mActiveZoneWidthChange_, o = mActiveZoneOffsetY_, a = mActiveZoneThreshold_;
    // Each edge band starts on the screen edge and reaches t outward: with the left edge at x = -3
    // and t = 3 it covers -6 to -3.
    auto* left = MakeBand("LeftScreenCollider", mLayerMaskL_,
                          {V(tl.x, tl.y), V(bl.x, bl.y), V(bl.x - t, bl.y), V(tl.x - t, tl.y)});
    auto* right = MakeBand("RightScreenCollider", mLayerMaskR_,
                           {V(tr.x, tr.y), V(br.x, br.y), V(br.x + t, br.y), V(tr.x + t, tr.y)});
    auto* top = MakeBand("TopScreenCollider", mLayerMaskT_,
                         {V(tl.x, tl.y), V(tr.x, tr.y), V(tr.x, tr.y + t), V(tl.x, tl.y + t)});
    // This band straddles the top edge. With the top at y = 5, offset -1.5 and thickness 3 it
    // covers 3.5 to 6.5. A positive w widens it by that much on both sides.
    engine::PolygonCollider2D* active =
        MakeBand("EnemyActiveScreenCollider", mLayerEnemyActiveMask_,
                 {V(tl.x - w, tl.y + o), V(tr.x + w, tr.y + o), V(tr.x + w, tr.y + o + a), V(tl.x - w, tl.y + o + a)});
    // The enemies' activation zone component, when the enemies have registered it.
    if (engine::TypeRegistry::Find("ActiveEnemyZone")) active->gameObject()->AddComponent("ActiveEnemyZone");
    mEnemyActiveCollider = active;
    auto* bottom = MakeBand("BottomScreenCollider", mLayerMaskB_,
                            {V(br.x, br.y), V(bl.x, bl.y), V(bl.x, bl.y - t), V(br.x, br.y - t)});
    // The outer bands begin where the edge bands end, from t to 2 * t outside the screen, and are
    // longer by t at both ends, so they also close off the corners the edge bands leave open.
    auto* outLeft =
        MakeBand("OutLeftScreenCollider", mLayerOutScreen_,
                 {V(tl.x - t, tl.y + t), V(bl.x - t, bl.y - t), V(bl.x - 2 * t, bl.y - t), V(tl.x - 2 * t, tl.y + t)});
    auto* outRight =
        MakeBand("OutRightScreenCollider", mLayerOutScreen_,
                 {V(tr.x + t, tr.y + t), V(br.x + t, br.y - t), V(br.x + 2 * t, br.y - t), V(tr.x + 2 * t, tr.y + t)});
    auto* outTop =
        MakeBand("OutTopScreenCollider", mLayerOutScreen_,
                 {V(tl.x - t, tl.y + t), V(tr.x + t, tr.y + t), V(tr.x + t, tr.y + 2 * t), V(tl.x - t, tl.y + 2 * t)});
    auto* outBottom =
        MakeBand("OutBottomScreenCollider", mLayerOutScreen_,
                 {V(br.x + t, br.y - t), V(bl.x - t, bl.y - t), V(bl.x - t, bl.y - 2 * t), V(br.x + t, br.y - 2 * t)});
    // These eight are what the next rebuild destroys; a band added above must be listed here too,
    // or it would outlive the rebuild.
    mScreenBoundColliders = {left, right, top, bottom, outLeft, outRight, outTop, outBottom};
}

// The camera transform, corners and colliders are left out, since GeneratePhysic fills them at run
// time.
void GenerateReboundPhysicObject::Reflect(engine::TypeBuilder<GenerateReboundPhysicObject>& t) {
    t.Field("mLayerMaskL_", &GenerateReboundPhysicObject::mLayerMaskL_);
    t.Field("mLayerMaskR_", &GenerateReboundPhysicObject::mLayerMaskR_);
    t.Field("mLayerMaskT_", &GenerateReboundPhysicObject::mLayerMaskT_);
    t.Field("mLayerMaskB_", &GenerateReboundPhysicObject::mLayerMaskB_);
    t.Field("mLayerOutScreen_", &GenerateReboundPhysicObject::mLayerOutScreen_);
    t.Field("mGenerateZoneThreshold_", &GenerateReboundPhysicObject::mGenerateZoneThreshold_);
    t.Field("mLayerEnemyActiveMask_", &GenerateReboundPhysicObject::mLayerEnemyActiveMask_);
    t.Field("mActiveZoneThreshold_", &GenerateReboundPhysicObject::mActiveZoneThreshold_);
    t.Field("mActiveZoneOffsetY_", &GenerateReboundPhysicObject::mActiveZoneOffsetY_);
    t.Field("mActiveZoneWidthChange_", &GenerateReboundPhysicObject::mActiveZoneWidthChange_);
    t.Field("mMainCamera", &GenerateReboundPhysicObject::mMainCamera);
    t.Field("bannerOffset", &GenerateReboundPhysicObject::bannerOffset);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::GenerateReboundPhysicObject)
