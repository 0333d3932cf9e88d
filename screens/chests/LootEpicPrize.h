#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseItemData;

// The epic lottery's prize cells (of the wheel, of a five-spin run's row and of the milestone pop-up) and its
// reward panel share how a prize shows.
namespace lootepic {

// What a prize cell shows: the count text, and the icon on its quality background for equipment (a skill piece
// on its skill background).
void DrawPrize(const BaseItemData& prize, const std::string& count, engine::Text* countLabel, engine::Image* bg,
               engine::Image* icon, engine::Image* skillBg, engine::Image* skillIcon);
// The count a milestone cell shows and a reward grants: experience as a share of the current rank's need.
int ShownCount(const BaseItemData& prize);

}  // namespace lootepic

}  // namespace game
