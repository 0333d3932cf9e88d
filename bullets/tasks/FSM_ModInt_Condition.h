#pragma once

#include "platform/engine/GameObject.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/ConditionTask.h"
#include "platform/graph/OperationTools.h"

#include <string>

namespace game {

// Compares the remainder of two integers with a third; counts patterns in graphs.
class FSM_ModInt_Condition : public engine::ConditionTask<engine::GameObject> {
public:
    engine::BBParameter<int> mSrcInt;
    engine::BBParameter<int> mModInt;
    engine::CompareMethod checkType = engine::CompareMethod::EqualTo;
    engine::BBParameter<int> mDestInt;

    std::string name() const override { return "整形取模"; }
    std::string category() const override { return "*VELK/Math"; }
    std::string info() const override;
    // The source unchanged for 0, 0 for -1, else the remainder with the source's sign.
    static int Mod(int src, int mod);

    static void Reflect(engine::TypeBuilder<FSM_ModInt_Condition>& t);

protected:
    bool OnCheck() override;
};

}  // namespace game
