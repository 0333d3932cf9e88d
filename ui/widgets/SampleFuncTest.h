#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <map>

namespace game {

// A dictionary micro-benchmark of the test scenes: each release of the space key reads and rewrites entry 0
// a hundred thousand times.
class SampleFuncTest : public engine::Behaviour {
public:
    struct TestStruct {
        int mType_ = 0;
        float mTimer_ = 0;
        int mAttackValue_ = 0;
        int mAttackChangeValue_ = 0;
        float mEffectHoldTime_ = 0;
        float mEffectTriggerDamageInterval_ = 0;
    };
    static constexpr int kRounds = 100000;

    std::map<int, TestStruct> dd;

    void RunRounds();

    static void Reflect(engine::TypeBuilder<SampleFuncTest>&) {}

protected:
    void Start() override { dd[0] = TestStruct{}; }
    void Update() override;
};

}  // namespace game
