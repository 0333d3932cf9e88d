#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace game {

class LoopMapClip;
class LoopMapEnemyGenerateAsset;

// A marker inside a map clip that may hold one enemy: armed by its generator when the clip comes into view, it
// makes a random enemy of its list when it enters the visible band, shows or hides it as it enters and leaves
// the band, and pauses its emitters while it is off to the side.
class EnemyPlaceHolder : public engine::Behaviour {
public:
    std::vector<engine::Ref<AttackerAndAttackable>> mEnemyPrefabs;
    // Placeholders with the same asset form one group.
    engine::Ref<LoopMapEnemyGenerateAsset> mLoopMapEnemyGenerateAsset;
    engine::Ref<LoopMapClip> mMapClip;
    float mCheckW = 0.0756f;
    float mCheckH = 0.054f;
    engine::Ref<AttackerAndAttackable> mEnemy;
    bool mWillCreateNewEnemy = false;

    bool IsVisible() const { return mIsVisible_; }
    // The enemy's world position while it has one, else its own.
    engine::Vector3 Position() const;

    // Arms it (an enemy it still has is removed).
    void CreateRandomEnemy();
    // Answers the visibility it settles on: an armed placeholder that becomes visible makes its enemy.
    bool BeCameVisibleOrInvisible(bool isVisible);
    // Removes the enemy outright, or lets it die its normal death; always disarms.
    void DestroyCurrentEnemy(bool isDirectDestroy);
    // Releases (true) or pauses the enemy's emitters.
    void SetEmitterStatus(bool isActive);

    static void Reflect(engine::TypeBuilder<EnemyPlaceHolder>& t);

protected:
    void OnEnable() override;

private:
    bool mIsVisible_ = false;
};

}  // namespace game
