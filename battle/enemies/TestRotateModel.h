#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

// An editor aid, not used by the game: banks its model about the up axis toward the side it moves to.
class TestRotateModel : public engine::Behaviour {
public:
    enum class MoveTrend { eNone = 0, eBottomLeft = 1, eBottomRight = 2, eTopLeft = 3, eTopRight = 4 };

    MoveTrend mMoveTrend_ = MoveTrend::eNone;
    engine::Vector3 mLastPos_{};

    static void Reflect(engine::TypeBuilder<TestRotateModel>&) {}

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
