/*
 * Shifts an object by the gyroscope's turning rate, added up frame by frame and clamped around the
 * local position that Start records.
 */
#include "battle/enemies/GyroTest.h"

#include "platform/engine/Gyroscope.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void GyroTest::Start() {
    engine::Gyroscope::SetEnabled(true);
    mStartPos_ = transform()->localPosition();
}

void GyroTest::Update() {
    const engine::Vector3 rate = engine::Gyroscope::rotationRateUnbiased();
    const float k = engine::Time::deltaTime() * mRate_;
    // Turning about y moves the object along x, and turning about x moves it along y. With mRate_
    // 100 and a 0.02 s frame k is 2, so a rate of 0.5 shifts it by 1. Ranges left at zero pin it
    // to the start.
    engine::Vector3 p = transform()->localPosition();
    p.x = engine::Mathf::Clamp(p.x + rate.y * k, mStartPos_.x + mMinMaxX_.x, mStartPos_.x + mMinMaxX_.y);
    p.y = engine::Mathf::Clamp(p.y + rate.x * k, mStartPos_.y + mMinMaxY_.x, mStartPos_.y + mMinMaxY_.y);
    transform()->SetLocalPosition(p);
}

void GyroTest::OnDestroy() {
    engine::Gyroscope::SetEnabled(false);
}

void GyroTest::Reflect(engine::TypeBuilder<GyroTest>& t) {
    t.Field("mRate_", &GyroTest::mRate_);
    t.Field("mMinMaxX_", &GyroTest::mMinMaxX_);
    t.Field("mMinMaxY_", &GyroTest::mMinMaxY_);
}

ENGINE_REGISTER_TYPE(GyroTest)

}  // namespace game
