#pragma once

#include "platform/engine/Behaviour.h"

namespace testsupport {

// Throws from every Update, for the game run that shows an exception in game code logged each frame while the
// game goes on. Linked into the game only in builds with tests.
class ThrowEachFrame : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace testsupport
