/*
 * Builds game actions, describes them for reflection and loads the registry asset that holds them.
 */
#include "ui/actions/GameActions.h"

#include "ui/VelkData.h"

namespace game {

GameAction::GameAction() {
    m_Action.showParallelProperty_ = m_Action.showDelayTime_ = false;
}

GameAction::GameAction(std::string name, std::string des) : GameAction() {
    m_Name = std::move(name);
    m_Description = std::move(des);
}

GameAction::GameAction(std::string name, std::string des, const ActionSequence& clone)
    : GameAction(std::move(name), std::move(des)) {
    // A successful copy takes the place of the action set up so far, whose two flags the default
    // constructor cleared; if Clone gives nothing, that empty action stays.
    if (auto copy = clone.Clone()) m_Action = std::move(static_cast<ActionSequence&>(*copy));
}

void GameAction::Reflect(engine::TypeBuilder<GameAction>& t) {
    t.Field("m_Name", &GameAction::m_Name);
    t.Field("m_Description", &GameAction::m_Description);
    t.Field("m_Action", &GameAction::m_Action);
}

void GameActions::Reflect(engine::TypeBuilder<GameActions>& t) {
    t.Field("m_Actions", &GameActions::m_Actions);
}

engine::Ref<GameActions> GameActions::getData() {
    return LoadVelkData<GameActions>();
}

ENGINE_REGISTER_TYPE(GameActions);

}  // namespace game
