#pragma once

#include "bullets/BufEffector.h"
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

// Kind 2: each grant adds extra wingmen beside the equipped ones; this is the next extra wingman's index.
class UpgradeWingmanStageSkill : public StageSkill {
public:
    int mCurrentWingmanIndex = 0;
};

// Kind 86: every accepted hit on the plane boosts its attack for 3.3 s, with a glow while it lasts.
class AtkUpByHurtStageSkill : public StageSkill {
public:
    ~AtkUpByHurtStageSkill() override;

    std::string effectStr = "GPO_EnemyBuff_Red";
    engine::Ref<engine::GameObject> zoneEffect;
};

// Kind 83: enemies within range of the plane take a poison-2 effect that makes them take more damage.
class IncreaseDmgStageSkill : public StageSkill {
public:
    void Clone(const StageSkill* originSkill) override;
    void SetLinkValues(const std::vector<int>& v) override;
    void Execute() override;
    // The executor tick: gives the effect to every enemy in range that lacks it. Answers null.
    void* Execute(void* args);

    BufEffector mBuf;
    engine::Ref<engine::Object> mGm;
    engine::Ref<IPlayer> mPlayer;
    float mRangeRadius = 0;
    float mExtraValue = 0;
};

// The skill classes of rows 2, 83 and 86 and the grant effects of the kinds the battle applies through the
// controller and the player model. Registered once at start-up.
struct BattleStageSkills {
    static void Register();
};

}  // namespace game
