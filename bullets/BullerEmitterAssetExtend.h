/*
 * Pairs an emitter asset with its offset and starting state as a plain record, readable by field
 * name through the type registry.
 */
#pragma once

#include "bullets/BulletEmitterAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/graph/Graph.h"

namespace game {

// One emitter entry of a group asset.
struct BullerEmitterAssetExtend {
    // Refers to the asset without copying it; a BulletEmitter given an asset makes its own clone
    // to run on.
    engine::Ref<BulletEmitterAsset> mBulletEmitterAsset_;
    engine::Vector3 mOffset_;
    bool mIsInactiveDefault_ = false;
    // Data only: no rule reads them.
    bool mIsFollowGroup_ = false;
    float mFollowRate_ = 0;
    engine::Ref<engine::Graph> mBehaviourTreeData_;

    // The strings are the names the registry knows the fields by, so they are independent of later
    // renames in C++.
    static void Reflect(engine::TypeBuilder<BullerEmitterAssetExtend>& t) {
        t.Field("mBulletEmitterAsset_", &BullerEmitterAssetExtend::mBulletEmitterAsset_);
        t.Field("mOffset_", &BullerEmitterAssetExtend::mOffset_);
        t.Field("mIsInactiveDefault_", &BullerEmitterAssetExtend::mIsInactiveDefault_);
        t.Field("mIsFollowGroup_", &BullerEmitterAssetExtend::mIsFollowGroup_);
        t.Field("mFollowRate_", &BullerEmitterAssetExtend::mFollowRate_);
        t.Field("mBehaviourTreeData_", &BullerEmitterAssetExtend::mBehaviourTreeData_);
    }
};

}  // namespace game
