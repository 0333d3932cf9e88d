/*
 * A graph condition that reads the random flag of one chosen property from the running emitter
 * data and compares it with an expected value, changing nothing.
 */
#pragma once

#include "bullets/tasks/FSM_BulletEmitterCondition_Base.h"
#include "bullets/tasks/TaskFieldAttributes.h"
#include "platform/graph/BBParameter.h"

#include <fmt/format.h>

namespace game {

// Whether one firing value of the emitter is randomised.
class FSM_BulletEmitter_CheckBasePropertyUseRandom_Condition : public FSM_BulletEmitterCondition_Base {
public:
    BulletEmitterProperty mChangeProperty_ = BulletEmitterProperty::eLiveTime_;
    engine::BBParameter<bool> mCheckBoolean_;

    std::string name() const override { return "判断发射器属性是否使用随机值"; }
    // Words the expected state, not the present one, so the text does not depend on a running
    // emitter.
    std::string info() const override {
        return fmt::format("发射器 [{}] {} 随机值", getBulletEmitterPropertyName(mChangeProperty_),
                           mCheckBoolean_.value() ? "使用" : "不使用");
    }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitter_CheckBasePropertyUseRandom_Condition>& t) {
        using C = FSM_BulletEmitter_CheckBasePropertyUseRandom_Condition;
        t.Base<FSM_BulletEmitterCondition_Base>();
        t.Field("mChangeProperty_", &C::mChangeProperty_)
            .With(Label("发射器属性:"), EnumValueDropDownAttribute("BulletEmitterPropertyNames"));
        t.Field("mCheckBoolean_", &C::mCheckBoolean_).With(Label("随机判定值:"));
    }

protected:
    bool OnCheck() override {
        // Holds when the flag matches the expected value, so with mCheckBoolean_ false it is the
        // property without randomness that passes.
        return BulletEmitterPropertyAccess::UseRandom(Running(), mChangeProperty_) == mCheckBoolean_.value();
    }
};

}  // namespace game
