#pragma once

#include <memory>

namespace game {

class GameRunningData;

// The player model as the ui layer reaches it (Link<IGameRunningData>): the binding lasts as long as the handle,
// which the model keeps from its creation to its destruction.
std::shared_ptr<void> BindModelUiLink(GameRunningData& model);

}  // namespace game
