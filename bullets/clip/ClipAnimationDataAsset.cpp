/*
 * Parses a packaged clip on the first request, shares the result with later callers, and keeps the
 * material lists that are indexed by texture slot. A successful parse stays cached until Clear, or
 * until a request finds no file set. DefaultScale_ belongs to the asset and is copied into the
 * parsed data, so the two have to be kept in step. Suits are keyed by number in memory and by
 * decimal text when reflected, with SuitsOut and SuitsIn converting between the two.
 */
#include "bullets/clip/ClipAnimationDataAsset.h"

#include "bullets/clip/VelkBinaryReader.h"
#include "platform/engine/Log.h"

#include <string>

namespace game {

std::shared_ptr<const ClipAnimationData> ClipAnimationDataAsset::GetClipAnimationData(bool quiet) {
    if (!ClipAnimationBin_) {
        if (!quiet) engine::Log::Error("ClipAnimationBin file not set for ClipAnimationDataAsset: " + name());
        // An asset without a file has no clip, even if one was parsed earlier. Callers that still
        // hold the shared pointer keep the old data alive.
        ClipAnimationData_.reset();
        return nullptr;
    }
    if (ClipAnimationData_) return ClipAnimationData_;
    // The cache is assigned only after the whole parse succeeds, so an exception leaves the asset
    // unparsed and the next call tries again.
    try {
        auto data = ReadClipAnimationData(ClipAnimationBin_->bytes());
        data->DefaultScale_ = DefaultScale_;
        ClipAnimationData_ = std::move(data);
        return ClipAnimationData_;
    } catch (const std::exception& e) {
        if (!quiet)
            engine::Log::Error("Error reading ClipAnimationBin file for ClipAnimationDataAsset: " + name() + "\n" +
                               e.what() + "\n" + "  at ClipAnimationData::ReadData");
        return nullptr;
    }
}

std::shared_ptr<ClipAnimationData> ClipAnimationDataAsset::ReadClipAnimationData(std::string_view bytes) {
    VelkBinaryReader reader(bytes);
    auto data = std::make_shared<ClipAnimationData>();
    data->ReadData(reader);
    return data;
}

// Call this after changing DefaultScale_ on a parsed asset. The data object is shared, so those
// who already hold it see the new scale; before the first parse there is nothing to update.
void ClipAnimationDataAsset::DefaultScaleChanged() {
    if (ClipAnimationData_) ClipAnimationData_->DefaultScale_ = DefaultScale_;
}

// Rebuilds the slot lists with empty references while listing what each slot needs. For textures
// "A" without suits and "B" with suits "x" and "y", the result is A (0, -1, -1), B (1, -1, -1),
// x.png (-1, 1, 0) and y.png (-1, 1, 1). A read past the end throws, with the lists already partly
// replaced.
std::vector<ClipAnimationMaterialInfo> ClipAnimationDataAsset::ReadMaterialsInfo(VelkBinaryReader& reader) {
    std::vector<ClipAnimationMaterialInfo> out;
    const engine::Ref<ClipAnimationDataAsset> self(this);
    reader.ReadByte();
    const int textures = reader.ReadByte();
    SourceMaterialList_.assign(static_cast<std::size_t>(textures), {});
    for (int t = 0; t < textures; ++t) {
        out.push_back({reader.ReadStringUTF(), self, t, -1, -1});
        const int suits = reader.ReadByte();
        if (suits <= 0) continue;
        SuitMaterialsDic_[t].assign(static_cast<std::size_t>(suits), {});
        for (int j = 0; j < suits; ++j) out.push_back({reader.ReadStringUTF() + ".png", self, -1, t, j});
    }
    return out;
}

engine::Material* ClipAnimationDataAsset::SourceMaterial(int textureIndex) const {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(SourceMaterialList_.size())) return nullptr;
    return SourceMaterialList_[static_cast<std::size_t>(textureIndex)].get();
}

// The pointer leads into the map itself, so it must not be kept across SuitsIn, which clears the
// map.
const std::vector<engine::Ref<engine::Material>>* ClipAnimationDataAsset::SuitMaterials(int textureIndex) const {
    auto it = SuitMaterialsDic_.find(textureIndex);
    return it == SuitMaterialsDic_.end() ? nullptr : &it->second;
}

namespace {

using SuitsByName = std::map<std::string, std::vector<engine::Ref<engine::Material>>>;

SuitsByName SuitsOut(const ClipAnimationDataAsset& a) {
    SuitsByName out;
    for (const auto& [slot, list] : a.SuitMaterialsDic_) out[std::to_string(slot)] = list;
    return out;
}

// Field setters take their value by value; the lists are moved out of it.
void SuitsIn(ClipAnimationDataAsset& a, SuitsByName in) {  // NOLINT(performance-unnecessary-value-param)
    a.SuitMaterialsDic_.clear();
    for (auto& [key, list] : in) {
        int slot = -1;
        try {
            slot = std::stoi(key);
        } catch (const std::exception&) {
        }
        // Only the exact decimal form of a slot passes. std::stoi reads both "3x" and "03" as 3,
        // but std::to_string(3) is "3" and matches neither; so no two keys can claim one slot.
        if (slot < 0 || std::to_string(slot) != key) {
            engine::Log::Warningf("ClipAnimationDataAsset {}: SuitMaterialsDic_ key \"{}\" is not a texture slot",
                                  a.name(), key);
            continue;
        }
        a.SuitMaterialsDic_[slot] = std::move(list);
    }
}

}  // namespace

void ClipAnimationDataAsset::Reflect(engine::TypeBuilder<ClipAnimationDataAsset>& t) {
    using A = ClipAnimationDataAsset;
    t.Field("ClipAnimationBin_", &A::ClipAnimationBin_);
    t.Field("DefaultScale_", &A::DefaultScale_);
    t.Field("SourceMaterialList_", &A::SourceMaterialList_);
    // Slots are the map's keys, written as decimal text.
    t.Property("SuitMaterialsDic_", &SuitsOut, &SuitsIn);
}

ENGINE_REGISTER_TYPE(ClipAnimationDataAsset)

}  // namespace game
