#pragma once

#include "platform/graph/ActionTask.h"
#include "platform/graph/BBParameter.h"

#include <string>

namespace engine {

// Ends with success once `waitTime` scaled seconds have passed.
class Wait final : public ActionTask<> {
public:
    BBParameter<float> waitTime{1.0f};

    std::string info() const override { return "Wait " + waitTime.ToString() + " sec."; }
    static void Reflect(TypeBuilder<Wait>& t);

protected:
    void OnExecute() override;
    void OnUpdate() override;
};

}  // namespace engine
