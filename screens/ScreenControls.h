#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <type_traits>

namespace game {

// What every screen does to the controls of its holder: a missing control (already logged by the binding) is
// skipped.
class ScreenControls {
public:
    template <class C>
    static void SetShown(const engine::Ref<C>& c, bool shown) {
        if (!c) return;
        if constexpr (std::is_same_v<C, engine::GameObject>) {
            c->SetActive(shown);
        } else {
            c->gameObject()->SetActive(shown);
        }
    }
};

}  // namespace game
