#pragma once

namespace game {

// An enemy of the battle (enemies): the bosses register with the controller while they live.
class IEnemy {
public:
    // What the kill drop reads of a dead enemy.
    struct DropTraits {
        bool isBoss = false;
        bool goldDropPossible = false;
        // A fixed coin count and its spread; a count below 1 is unset.
        int goldControlDropCount = 0;
        int goldControlDropRandomCount = 0;
        // The type of its information record; 0 without one.
        int infoType = 0;
        // Tagged to leave no wave experience.
        bool dontDropExp = false;
    };

    virtual ~IEnemy() = default;

    virtual int GetHp() const = 0;
    virtual int GetMaxHp() const = 0;
    virtual void SetHp(int hp) = 0;
    // What the kill drop reads of this enemy.
    virtual DropTraits GetDropTraits() const = 0;
};

}  // namespace game
