#pragma once

#include "bullets/tasks/FSM_BulletEmitterAction_Base.h"
#include "platform/graph/BBParameter.h"
#include "platform/tween/Ease.h"

#include <string>

namespace game {

// What the three change tasks share: a target worked out when the task starts (absolute or relative to
// the value then), written at once or tweened through the emitter's current running copy, and a finish
// event sent when the task starts or when the tween ends.
class BulletEmitterPropertyChange : public FSM_BulletEmitterAction_Base {
public:
    BulletEmitterProperty mChangeProperty_ = BulletEmitterProperty::eLiveTime_;
    engine::BBParameter<float> mDestChangeFloat_;
    engine::BBParameter<int> mDestChangeInt_;
    engine::BBParameter<bool> mRelativeChange_;
    engine::BBParameter<float> mDuration_;
    engine::BBParameter<float> delay;
    engine::Ease ease = engine::Ease::Linear;
    engine::BBParameter<bool> waitFinish;
    engine::BBParameter<std::string> finishEvent;

    float getChangeValue(BulletEmitterProperty property) const;
    static bool showIntProperty(BulletEmitterProperty property) { return BulletEmitterPropertyAccess::IsInt(property); }
    static bool checkFunc(const engine::BBParameter<float>& parameter) { return parameter.value() > 0; }
    std::string info() const override;

    static void Reflect(engine::TypeBuilder<BulletEmitterPropertyChange>& t);

protected:
    void OnExecute() override;
    // The random range instead of the value.
    virtual bool ChangesRandomRange() const { return false; }
    // Extra turn given to an absolute emit-angle target.
    virtual float AbsoluteAngleShift() const { return 0; }
    // "[{label}]" or "[{label}随机值]".
    virtual std::string InfoSubject() const;
};

}  // namespace game
