/*
 * Lets a skeleton change only to a skin its data has.
 */
#include "platform/anim/Skeleton.h"

#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/Log.h"

namespace engine {

Skeleton::Skeleton(Ref<SkeletonDataAsset> data) : data_(data) {}

bool Skeleton::SetSkin(std::string_view skinName) {
    const SkeletonDataAsset* data = data_.get();
    // Tested before `skin_` is touched, so missing data or an unknown name changes nothing.
    if (!data || !data->HasSkin(skinName)) {
        Log::Errorf("Skeleton {}: no skin named \"{}\"", data ? data->name() : std::string("(none)"), skinName);
        return false;
    }
    skin_ = std::string(skinName);
    return true;
}

}  // namespace engine
