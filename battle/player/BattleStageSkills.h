#pragma once

#include "battle/BattleObject.h"
#include "battle/player/Executor.h"
#include "bullets/BufEffector.h"
#include "model/battle/BufCreator.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GameManager;
class IPlayer;
class Player;

// Kind 2: each grant adds extra wingmen beside the equipped ones; this is the next extra wingman's index.
class UpgradeWingmanStageSkill : public StageSkill {
public:
    // One extra wingman index a grant (two when improved), only while a wingman is equipped.
    void Execute() override;

    int mCurrentWingmanIndex = 0;
};

// Kind 86: every accepted hit on the plane boosts its attack for 3.3 s, with a glow while it lasts.
class AtkUpByHurtStageSkill : public StageSkill {
public:
    ~AtkUpByHurtStageSkill() override;
    // Nothing on the grant: the boost comes with the hits.
    void Execute() override {}
    // The plane's damage intake calls it at the start of every hit it accepts. Answers null.
    void* Execute(void* obj);
    // Game seconds from a hit to the reset it schedules.
    static constexpr float kBoostSeconds = 3.3f;

    std::string effectStr = "GPO_EnemyBuff_Red";
    engine::Ref<engine::GameObject> zoneEffect;
};

// Kind 83: enemies within range of the plane take a poison-2 effect that makes them take more damage.
class IncreaseDmgStageSkill : public StageSkill, public Executor<Player*> {
public:
    void Clone(const StageSkill* originSkill) override;
    void SetLinkValues(const std::vector<int>& v) override;
    // Range and effect from the skill; registers with the plane's executors (once).
    void Execute() override;
    // The executor tick: gives the effect to every enemy in range that lacks it.
    void Execute(Player* args) override;

    BufEffector mBuf;
    engine::Ref<engine::Object> mGm;
    engine::Ref<IPlayer> mPlayer;
    float mRangeRadius = 0;
    float mExtraValue = 0;
};

// The skill classes of rows 2, 83 and 86 and the grant effect of every kind the battle applies, through the
// controller, the player model and the player's plane. Registered once at start-up.
struct BattleStageSkills {
    static void Register();

    // The group index and elemental effect of each kind that attaches an elemental skill weapon.
    struct SkillWeapon {
        StageSkillType kind;
        int groupIndex;
        BufType buf;
    };
    // Null for a kind without one.
    static const SkillWeapon* FindSkillWeapon(StageSkillType kind);
    // The effect a skill weapon gives its hits, raised by the plane's attribute bonus and the effect-time
    // bonuses (the exploding missile's zone damage is not raised).
    static BufCreator SkillWeaponBuf(const StageSkill& skill, BufType buf);
    // The factor a skill weapon's effect attack is raised by (1 for other kinds and the exploding missile).
    static float SkillWeaponAttackRaise(const StageSkill& skill);
};

}  // namespace game
