#include "controller/GameManager.h"

#include "model/GameRunningData.h"

namespace game {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

}  // namespace game
