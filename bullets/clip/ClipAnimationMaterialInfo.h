#pragma once

#include "platform/engine/Ref.h"

#include <string>

namespace game {

class ClipAnimationDataAsset;

// One material slot a clip's header asks for: a source texture (SourceMaterialIndex_) or one suit of a slot
// (SuitPositionIndex_, SuitChangeIndex_). Made by the editor tool that prepares an asset's materials.
struct ClipAnimationMaterialInfo {
    std::string TextureName_;
    engine::Ref<ClipAnimationDataAsset> Data_;
    int SourceMaterialIndex_ = -1;
    int SuitPositionIndex_ = -1;
    int SuitChangeIndex_ = -1;
};

}  // namespace game
