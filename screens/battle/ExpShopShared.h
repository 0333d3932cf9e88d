#pragma once

#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

#include <string>
#include <string_view>

namespace game {

class BaseItemData;

// What the crystal shop's panels and its not-enough-crystals notice share.
namespace expshop {

constexpr int kSkillTable = 15;

// The text below `root` at `path`; a missing one is skipped.
void SetText(engine::Transform* root, std::string_view path, const std::string& text);
// The item's icon into `image` once it has loaded; nothing when the image went meanwhile.
void LoadIcon(engine::Image* image, const BaseItemData& data);
bool IsSkill(const BaseItemData& d);
// The running battle is an expedition's.
bool IsExpedition();

}  // namespace expshop

}  // namespace game
