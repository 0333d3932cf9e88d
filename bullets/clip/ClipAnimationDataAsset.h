#pragma once

#include "bullets/clip/ClipAnimationData.h"
#include "bullets/clip/ClipAnimationMaterialInfo.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class VelkBinaryReader;

// One packaged clip file with its materials: one per source texture, and the alternative (suit) materials
// of the texture slots that have them. The file is parsed on the first request and the result shared by
// every player; a damaged file is refused with one error and the asset stays unparsed.
class ClipAnimationDataAsset : public engine::DataAsset {
public:
    // The parsed clip, or null (logged unless quiet) when there is no file or it does not parse.
    std::shared_ptr<const ClipAnimationData> GetClipAnimationData(bool quiet = false);
    // Throws BinaryReadError when the bytes are not a whole clip.
    static std::shared_ptr<ClipAnimationData> ReadClipAnimationData(std::string_view bytes);
    bool IsLoaded() const { return static_cast<bool>(ClipAnimationData_); }
    void Clear() { ClipAnimationData_.reset(); }
    void DefaultScaleChanged();
    // Editor tool: empty material slots for the textures and suits the clip header names.
    std::vector<ClipAnimationMaterialInfo> ReadMaterialsInfo(VelkBinaryReader& reader);

    // The source material of a texture slot; null when the slot is missing or empty.
    engine::Material* SourceMaterial(int textureIndex) const;
    // The suits of a texture slot, or null when it has none.
    const std::vector<engine::Ref<engine::Material>>* SuitMaterials(int textureIndex) const;

    engine::Ref<engine::TextAsset> ClipAnimationBin_;
    float DefaultScale_ = 0.01f;
    std::vector<engine::Ref<engine::Material>> SourceMaterialList_;
    std::map<int, std::vector<engine::Ref<engine::Material>>> SuitMaterialsDic_;

    static void Reflect(engine::TypeBuilder<ClipAnimationDataAsset>& t);

private:
    std::shared_ptr<ClipAnimationData> ClipAnimationData_;
};

}  // namespace game
