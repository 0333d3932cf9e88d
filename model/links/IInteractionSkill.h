#pragma once

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace game {

// A PvP interaction skill as the model and the controller keep it: a row of the second container's table 79
// whose effect the opponent puts on the player's side, taken into use at once or with the next wave. The battle
// module's skill object (battle/player/InteractionSkill.h) implements it and installs the maker of its records
// (`Maker()`) when the program starts.
class IInteractionSkill {
public:
    // `InteractionSkill.IS_Type`.
    enum class Type : int {
        eRiseEnemyHpByPercent = 0,
        eRiseEnemyInvincibleTime = 1,
        eRiseEnemyAtkByPercent = 2,
        eChangeLevelID = 3,
        ePlayerViewSizeChange = 4,
        ePlayerControlChange = 5,
        ePlayerMoveSpeedChangeByPercent = 6,
        eAddPrefabObject = 7,
        eChangeBossLevelID = 8,
    };
    using MakerFn = std::function<std::shared_ptr<IInteractionSkill>(int row)>;
    using IconCallback = std::function<void(engine::Sprite*)>;

    virtual ~IInteractionSkill() = default;

    virtual int Index() const = 0;
    virtual Type SkillType() const = 0;
    // Applied at once (the immediate queue) rather than with the next wave.
    virtual bool Immediately() const = 0;
    virtual float FloatVal() const = 0;
    // Applies the skill to the player's side.
    virtual void Execute() = 0;
    // Hands over the skill's icon once its assets are ready (a record without one never calls).
    virtual void GetIcon(IconCallback callback) = 0;

    // The maker of the records of table 79, installed once by the battle module.
    static MakerFn& Maker() {
        static MakerFn maker;
        return maker;
    }
};

}  // namespace game
