#pragma once

#include "bullets/tasks/TargetSearchAction.h"
#include "platform/graph/BBParameter.h"

namespace game {

// Dashes the owner to the target its 2D search picks (or to the last destination), stays, swings back to where
// it started along a curve and turns back, facing its way as it goes.
class FSM_GoAndBackToObject : public TargetSearchAction {
public:
    float mGoTime_ = 0;
    float mBackTime_ = 0;
    float mStayTime_ = 0;
    float mBackControlYOffset_ = 0;
    float mBackControlXOffset_ = 0;
    float mFaceChangeRate_ = 0;
    engine::BBParameter<bool> waitFinish;
    engine::BBParameter<std::string> finishEvent;
    // Working fields, kept between runs.
    engine::Vector3 mStartPos_;
    engine::Quaternion mStartRotate_ = engine::Quaternion::identity();
    engine::Vector3 mDestPos_;
    engine::Vector3 mTempPos_;

    std::string name() const override { return "移动至对象在返回移动起始位置"; }
    static void Reflect(engine::TypeBuilder<FSM_GoAndBackToObject>& t);

protected:
    void OnExecute() override;
};

}  // namespace game
