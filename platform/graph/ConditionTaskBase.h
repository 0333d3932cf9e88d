#pragma once

#include "platform/graph/Task.h"

#include <string>

namespace engine {

// A condition: initialised once, then checked; `invert` flips the answer.
class ConditionTaskBase : public Task {
public:
    bool invert = false;

    // The runtime's: OnCheck() != invert; false while OnInit refuses.
    bool Check();

    static void Reflect(TypeBuilder<ConditionTaskBase>& t) {
        t.Base<Task>();
        t.Field("invert", &ConditionTaskBase::invert);
    }

protected:
    virtual bool OnCheck() { return true; }

private:
};

}  // namespace engine
