#pragma once

#include <string_view>

namespace game {

// What a battle body asks of its condition-and-action machine: the named integers of the machine's
// blackboard, which count the damage the body has taken. The enemy AI machine implements it.
class IBattleAI {
public:
    virtual ~IBattleAI() = default;

    // False while the machine has no blackboard yet.
    virtual bool HasContext() const = 0;
    // -1 for a name the blackboard does not hold.
    virtual int GetContextInt(std::string_view name) const = 0;
    virtual void SetContextInt(std::string_view name, int value) = 0;
};

}  // namespace game
