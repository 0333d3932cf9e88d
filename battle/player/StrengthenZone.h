#pragma once

#include "model/items/StageSkillType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Player;

// A circle that opens on the fighter's position for a few seconds (at most one zone a second, by the plane's
// zone lock) and, while the plane stays inside, raises its attack, defence or shot speed or heals it.
class StrengthenZone : public engine::Behaviour {
public:
    static constexpr const char* kPrototype = "GPO_StrengthenZone";

    float mRadius_ = 0.7f;
    float mScale_ = 0.4f;
    float mShowTime_ = 5;
    float mHideTime_ = 3;
    float mRecoverTime_ = 2;
    float mOpenActTime_ = 0.2f;
    float mCloseActTime_ = 0.2f;
    engine::Ease mOpenEase_ = engine::Ease::OutSine;
    engine::Ease mCloseEase_ = engine::Ease::InSine;
    engine::Ref<engine::GameObject> mZoneObj;
    engine::Ref<Player> mCurPlayer;
    std::int32_t mEffectVal = 0;
    StageSkillType mZoneType = StageSkillType::eStrengthenZone_Atk;
    std::string effectStr = "GPO_EnemyBuff_Red";
    engine::Ref<engine::GameObject> zoneEffect;
    bool isShow = false;
    bool inZone = false;
    float tempTime = 100;
    float recoverTempTime = 0;

    // The zone's kind (77-80): its colour, glow and effect value.
    void SetZoneSkillType(StageSkillType type);
    // The plane entered (true) or left (false) the zone.
    void TriggerEffect(bool tag);

    static void Reflect(engine::TypeBuilder<StrengthenZone>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Open(Player& plane);
    void Close();
};

}  // namespace game
