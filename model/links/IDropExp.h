#pragma once

#include "platform/engine/Vector3.h"

namespace game {

// An experience pickup (the player's combat subsystem builds it); the player model keeps the ones on the field.
class IDropExp {
public:
    virtual ~IDropExp() = default;

    // Starts it at `startPos`, in the bonus colour when asked.
    virtual void Init(const engine::Vector3& startPos, bool isChangeColor) = 0;
    // Collected where it is, its mark landing at once: the experience is not waited for any longer.
    virtual void Land() = 0;
};

}  // namespace game
