#pragma once

namespace game {

// An enemy of the battle (enemies): the bosses register with the controller while they live.
class IEnemy {
public:
    virtual ~IEnemy() = default;

    virtual int GetHp() const = 0;
    virtual int GetMaxHp() const = 0;
    virtual void SetHp(int hp) = 0;
};

}  // namespace game
