#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// On the boot scene: makes the controller and runs the start-up chain, standing in for the splash screen
// until that screen lands.
class GameBoot : public engine::Behaviour {
public:
    static std::string FullTypeName() { return "GameBoot"; }

protected:
    void Start() override;
};

// On the loading scene: hands the scene to the controller, which goes on by the game state it finds.
class LoadingSceneLogic : public engine::Behaviour {
public:
    static std::string FullTypeName() { return "LoadingSceneLogic"; }

protected:
    void Start() override;
};

}  // namespace game
