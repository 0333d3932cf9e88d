#pragma once

#include "ui_holders/Bg_ChatGift_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

// One player who grabbed a chat gift.
class Bg_ChatGift_ItemSAComponent : public Bg_ChatGift_ItemSAComponent_Generated {
public:
    void Show(const std::string& name, std::uint32_t diamonds, bool mine);

    static void Reflect(engine::TypeBuilder<Bg_ChatGift_ItemSAComponent>&) {}
};

}  // namespace game
