#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "bullets/NormalBulletAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class NormalBullet;

// Lays out a drawn figure of bullets: one bullet per entry at the entry's time, held still while a tween
// carries it to its place, and all of them let fly together once the last has arrived.
class ShapeBulletEmitter : public AttackerAndAttackable {
public:
    struct ShapeBulletData {
        float mTime_ = 0;
        float mToPositionTime_ = 0;
        engine::Vector3 mPosition_;
        engine::Vector3 mNormal_;
        engine::Vector3 mNormalRandom_;  // data only
        static void Reflect(engine::TypeBuilder<ShapeBulletData>& t);
    };

    std::vector<ShapeBulletData> mData_;
    std::shared_ptr<BulletBaseAsset> mAsset_;  // a NormalBulletAsset in practice
    std::vector<engine::Ref<NormalBullet>> mUsedBullets_;
    float mTimer_ = 0;
    std::int32_t mIndex_ = -1;
    bool mResumeAllBullets = false;

    static void Reflect(engine::TypeBuilder<ShapeBulletEmitter>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
