#pragma once

#include "platform/graph/BBParameter.h"
#include "platform/graph/ConditionTask.h"

#include <string>

namespace engine {

// True in the tick that sees a graph event named `eventName`.
class CheckEvent final : public ConditionTask<> {
public:
    BBParameter<std::string> eventName;

    std::string info() const override { return "[" + eventName.ToString() + "]"; }
    static void Reflect(TypeBuilder<CheckEvent>& t);

protected:
    bool OnCheck() override;
};

}  // namespace engine
