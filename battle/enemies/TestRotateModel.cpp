/*
 * Turns a model by how far it moved since the last frame, easing it back when sideways movement
 * stops. Start records the first position so that the first Update has something to compare with.
 */
#include "battle/enemies/TestRotateModel.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace game {

namespace {

constexpr float kMinMove = 0.01f;
constexpr float kBank = 80;

}  // namespace

void TestRotateModel::Start() {
    mLastPos_ = transform()->position();
}

void TestRotateModel::Update() {
    const engine::Vector3 now = transform()->position();
    const float dx = now.x - mLastPos_.x;
    const float dy = now.y - mLastPos_.y;
    float wanted = 0;
    // Below 0.01 units the target angle stays 0, while mMoveTrend_ keeps its last value.
    if (std::fabs(dx) >= kMinMove) {
        const bool right = dx > 0;
        // A purely sideways move has dy 0 and counts as a bottom trend.
        const bool up = dy > 0;
        mMoveTrend_ = up ? (right ? MoveTrend::eTopRight : MoveTrend::eTopLeft)
                         : (right ? MoveTrend::eBottomRight : MoveTrend::eBottomLeft);
        wanted = engine::Quaternion::AngleAxis(right ? -kBank : kBank, engine::Vector3::up()).eulerAngles().y;
    }
    const engine::Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({e.x, engine::Mathf::LerpAngle(e.y, wanted, engine::Time::deltaTime() * 4), e.z});
    mLastPos_ = now;
}

ENGINE_REGISTER_TYPE(TestRotateModel)

}  // namespace game
