#pragma once

#include "model/records/NewComerSign.h"

#include <map>
#include <memory>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BaseItemData;
class PlayerPlaneData;

// What the custom gift's picks, rows and selection share.
namespace CustomGiftCells {

const NewComerSign* Find(const std::map<int, NewComerSign>& picks, int slot);

std::shared_ptr<BaseItemData> ItemOf(const NewComerSign& pick);

std::shared_ptr<PlayerPlaneData> PlaneOf(int row);

void DrawPlaneArt(engine::Transform* plane, const PlayerPlaneData& data);

}  // namespace CustomGiftCells

}  // namespace game
