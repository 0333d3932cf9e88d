#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace game {

// An editor aid, not used by the game: moves its object by the device's turning, within a box around where
// it started.
class GyroTest : public engine::Behaviour {
public:
    float mRate_ = 100;
    // Ranges (min, max) around the start position.
    engine::Vector2 mMinMaxX_{};
    engine::Vector2 mMinMaxY_{};
    engine::Vector3 mStartPos_{};

    static void Reflect(engine::TypeBuilder<GyroTest>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
