#pragma once

#include "platform/engine/Transform.h"

#include <memory>

namespace game {

class GameManager;
class StageSkill;

// What the angel's and the arms dealer's panels share.
namespace supply {

// The skill's name and icon on a card.
void ShowSkill(engine::Transform* card, const std::shared_ptr<StageSkill>& skill);
// The expedition's supply events come on its map: the gain goes into the expedition's own save at once.
void GrantExpeditionSkill(GameManager& gm, const std::shared_ptr<StageSkill>& skill, bool deal);

}  // namespace supply

}  // namespace game
