#pragma once

#include "ui_holders/EndlessChestSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace game {

class ItemData;

// One endless chest: count, name, count-down or ready look, and its idle or ready loop.
class EndlessChestSAComponent : public EndlessChestSAComponent_Generated {
public:
    // `remaining`: seconds left, 0 ready, -1 no count-down running.
    void Show(const std::shared_ptr<ItemData>& item, int remaining);
    void SetCountdown(const std::string& text);
    void PlayLoop(const std::string& loop);
    void SetSkin(const std::string& skin);

    static void Reflect(engine::TypeBuilder<EndlessChestSAComponent>&) {}
};

}  // namespace game
