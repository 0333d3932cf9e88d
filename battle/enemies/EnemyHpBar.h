#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>

namespace game {

// The small HP bar over an ordinary enemy: the HP fill jumps at once, the trailing fill closes on it in a
// straight line over `trackTime_` frames. Fills are sprite widths (`mHpBarWidth` × fraction).
class EnemyHpBar : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mHpBar;
    engine::Ref<engine::SpriteRenderer> mTrackBar;
    engine::Ref<engine::Transform> mTrans;
    bool mPoolTag = true;
    bool mUseWorldPosTag = false;
    engine::Vector3 mPosOffset{};
    float mHpBarWidth = 0;
    float percent_ = 1;
    float trackLastPercent_ = 1;
    std::int32_t trackTime_ = 50;
    std::int32_t trackTimer_ = 0;

    void Reset(engine::Transform* trans);
    void SetPosOffset(const engine::Vector3& offset);
    void SetPercent(float p);
    void SetPercent(int hp, int maxHp);
    void PoolStore();

    float HpBarFillAmount() const { return FillOf(mHpBar.get()); }
    void SetHpBarFillAmount(float v) { SetFill(mHpBar.get(), v); }
    float TrackBarFillAmount() const { return FillOf(mTrackBar.get()); }
    void SetTrackBarFillAmount(float v) { SetFill(mTrackBar.get(), v); }

    static void Reflect(engine::TypeBuilder<EnemyHpBar>& t);

protected:
    void Update() override;

private:
    float FillOf(const engine::SpriteRenderer* r) const;
    void SetFill(engine::SpriteRenderer* r, float v) const;
};

}  // namespace game
