#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace game {

// The HP bar that follows the fighter: a background, a trailing bar that catches up with the fill over 60
// frames, the fill itself and the HP number. A change of maximum HP grows or shrinks the whole bar over 30
// frames, within 0.8 to 1.5 times its authored width.
class PlayerHpbar : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mHpBg;
    engine::Ref<engine::SpriteRenderer> mTrackBar;
    engine::Ref<engine::SpriteRenderer> mHpBar;
    engine::Ref<engine::Text> mHpText;
    bool isHpBarReady = false;
    float originBgWidth = 0;
    float curBgWidth = 0;
    float curBarWidth = 0;
    int curHP = 0;
    int curMaxHP = 0;
    float percent_ = 1;
    float trackLastPercent_ = 0;
    int trackTime_ = 60;
    int trackTimer_ = 0;
    int changeTime = 30;
    int changeTimer = 0;
    float changeWidth = 0;

    void SetPercent(int hp, int maxHp);
    // On a change of maximum HP.
    void ChangeBarWidth(int hp, int maxHp);
    // The trailing bar's fill, as a fraction of the bar's width.
    float TrackFill() const;

    static void Reflect(engine::TypeBuilder<PlayerHpbar>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void SetFill(engine::SpriteRenderer* bar, float fill) const;
    void SetHpText(int hp);
};

}  // namespace game
