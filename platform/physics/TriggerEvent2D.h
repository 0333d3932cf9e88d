#pragma once

#include "platform/engine/Ref.h"

#include <cstdint>

namespace engine {

class Collider2D;

enum class TriggerPhase2D : std::uint8_t { Exit = 0, Enter = 1, Stay = 2 };

// One trigger callback of the last physics step, as delivered: `collider` heard of `other`.
struct TriggerEvent2D {
    TriggerPhase2D phase = TriggerPhase2D::Enter;
    Ref<Collider2D> collider;
    Ref<Collider2D> other;
};

}  // namespace engine
