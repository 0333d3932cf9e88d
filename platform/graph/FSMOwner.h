/*
 * Narrows the general graph owner to state machines and forwards state queries and triggers to the
 * machine.
 */
#pragma once

#include "platform/graph/FSM.h"
#include "platform/graph/GraphOwner.h"

#include <string>

namespace engine {

// Runs a state machine.
class FSMOwner : public GraphOwner {
public:
    // The unchecked cast relies on Accepts; the result can be null, which the two methods below
    // answer with an empty name or false.
    FSM* fsm() const { return static_cast<FSM*>(behaviour()); }
    std::string currentStateName() const { return fsm() ? fsm()->currentStateName() : std::string(); }
    bool TriggerState(std::string_view stateName) { return fsm() && fsm()->TriggerState(stateName); }

    static void Reflect(TypeBuilder<FSMOwner>& t) { t.Base<GraphOwner>(); }

protected:
    bool Accepts(const Graph& g) const override { return dynamic_cast<const FSM*>(&g) != nullptr; }
};

}  // namespace engine
