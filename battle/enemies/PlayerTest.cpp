/*
 * Flies an object toward the last touched point on the surface layer and tilts it on the way.
 * Update first refreshes mDestPos_ from the touch, then moves and rotates toward it; a touch that
 * misses the surface keeps the earlier target.
 */
#include "battle/enemies/PlayerTest.h"

#include "framework/sound/SoundManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int kSurfaceLayer = 8;
constexpr float kRayLength = 10000;
constexpr float kBank = 30;

}  // namespace

void PlayerTest::Start() {
    // Starting with its own position as the target keeps the object in place until the first hit.
    mDestPos_ = transform()->position();
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayMusicFromResources("Musics/battle", true);
}

void PlayerTest::Update() {
    const float dt = engine::Time::deltaTime();
    if (engine::Input::touchCount() > 0)
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector2 touch = engine::Input::GetTouch(0).position;
            engine::Vector3 origin, direction;
            camera->ScreenPointToRay({touch.x, touch.y, 0}, origin, direction);
            engine::RaycastHit hit;
            // The stay value goes into z, while x and y come from the hit point.
            if (engine::Physics::Raycast(origin, direction, hit, kRayLength, 1 << kSurfaceLayer))
                mDestPos_ = {hit.point.x, hit.point.y, mPlayerStayPosY_};
        }
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    // Covers a share of the remaining way each frame, so it slows on approach: 0.02 s at speed 1
    // covers 2 percent. The cap at 1 prevents overshooting on a long frame.
    t->SetPosition(p + (mDestPos_ - p) * std::min(1.0f, dt * mMoveSpeed_));
    engine::Quaternion wanted = engine::Quaternion::identity();
    // Within 0.01 of the target's x the wanted rotation is level, so the tilt does not flip
    // between sides on arrival.
    if (std::fabs(mDestPos_.x - p.x) > 0.01f)
        wanted = engine::Quaternion::AngleAxis(mDestPos_.x > p.x ? -kBank : kBank, engine::Vector3::up());
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), wanted, dt * mRotateSpeed_));
}

void PlayerTest::Reflect(engine::TypeBuilder<PlayerTest>& t) {
    t.Field("mPlayerStayPosY_", &PlayerTest::mPlayerStayPosY_);
    t.Field("mMoveSpeed_", &PlayerTest::mMoveSpeed_);
    t.Field("mRotateSpeed_", &PlayerTest::mRotateSpeed_);
}

ENGINE_REGISTER_TYPE(PlayerTest)

}  // namespace game
