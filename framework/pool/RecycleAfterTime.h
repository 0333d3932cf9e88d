#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Sends its object back to its pool (or deactivates it) once `_timeout` seconds of game time have passed
// since it was enabled; checked after every per-frame update.
class RecycleAfterTime : public engine::Behaviour {
public:
    double _timeout = 1;

    template <class B>
    static void Reflect(B& t) {
        if constexpr (requires { t.Field("_timeout", &RecycleAfterTime::_timeout); })
            t.Field("_timeout", &RecycleAfterTime::_timeout);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    double _endTime = 0;
};

}  // namespace game
