#pragma once

#include "bullets/BullerEmitterAssetExtend.h"
#include "bullets/BulletEnumUtility.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graph/Graph.h"

#include <cstdint>
#include <vector>

namespace game {

// A weapon: its emitters at their offsets, how it lives and whether it turns to its targets.
class BulletEmitterGroupAsset : public engine::DataAsset {
public:
    BulletEmitterGroupLiveType mLiveType_ = BulletEmitterGroupLiveType::eTime;
    std::int32_t mMaxHp_ = 0;
    float mLiveTime_ = 0;
    bool mEnableFollowMode_ = false;
    std::int32_t mFollowLayer_ = 0;
    float mFollowChangeAngleRate_ = 1;
    engine::Ref<engine::GameObject> mDeadEffectPrefabObj_;
    std::vector<BullerEmitterAssetExtend> mAllEmitters_;
    engine::Ref<engine::Graph> mBehaviourTreeData_;
    // Data only.
    std::int32_t mMainEmitterIndex_ = -1;

    bool AddEmitterAssetExtendData(const BullerEmitterAssetExtend&) { return true; }
    bool RemoveEmitterAssetExtendData(int index);
    bool IsEmitterExist(int index) const { return index >= 0 && index < static_cast<int>(mAllEmitters_.size()); }
    // Inspector hooks; nothing at run time.
    void RefreshLayerNames() const {}
    bool ShowLayers() const { return false; }

    static void Reflect(engine::TypeBuilder<BulletEmitterGroupAsset>& t);
};

}  // namespace game
