#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/actions/ActionSequence.h"

#include <string>

namespace game {

// A registered action tree, found by its unique name or description.
struct GameAction {
    std::string m_Name;
    std::string m_Description;
    ActionSequence m_Action;

    GameAction();
    GameAction(std::string name, std::string des);
    GameAction(std::string name, std::string des, const ActionSequence& clone);

    static void Reflect(engine::TypeBuilder<GameAction>& t);
};

}  // namespace game
