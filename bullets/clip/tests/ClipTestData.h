#pragma once

#include "tools/clip/ClipDescription.h"
#include "tools/clip/ClipWriter.h"

#include "bullets/clip/ClipAnimationDataAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Material.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"

#include <string>

namespace cliptest {

using game::ClipDescription;

// Texture A (64 × 64) with module 0 of 10 × 20 at (0, 0) and module 1 of 16 × 8 at (16, 4); texture B
// (32 × 32) with module 2 of 8 × 8 at (8, 8). Frames: 0 one A sprite (code 0), 1 the same module with
// code 1, 2 the sprites A, B, A. Action 0 plays frames 0, 1, 2 for 2 ticks each; action 1 plays durations
// 3, 2, 4 on frames 0, 1, 2.
inline ClipDescription SmallClip() {
    ClipDescription c;
    c.textures = {{"A", {}}, {"B", {"B_Red"}}};
    c.modules = {{0, {0, 0, 10, 20}}, {0, {16, 4, 16, 8}}, {1, {8, 8, 8, 8}}};
    c.frames = {{0, 0, {{0, 0, 0, 0, -1}}},
                {0, 0, {{1, 0, 0, 0, -1}}},
                {0, 0, {{0, 0, 0, 0, -1}, {0, 2, 10, 0, -1}, {0, 1, 0, 20, -1}}}};
    c.actions = {{{{2, 0}, {2, 1}, {2, 2}}}, {{{3, 0}, {2, 1}, {4, 2}}}};
    c.mechs = 1;
    return c;
}

inline engine::Material* MaterialOf(int w, int h) {
    auto* m = engine::Object::New<engine::Material>();
    m->SetMainTexture(engine::Object::New<engine::Texture2D>(w, h));
    return m;
}

// An asset over the bytes, with materials for textures A and B and one suit of B.
inline game::ClipAnimationDataAsset* AssetOf(const std::string& bytes, const std::string& name = "TestClip") {
    auto* asset = engine::DataAsset::CreateInstance<game::ClipAnimationDataAsset>();
    asset->SetName(name);
    asset->ClipAnimationBin_ = engine::Object::New<engine::TextAsset>(bytes);
    asset->SourceMaterialList_ = {MaterialOf(64, 64), MaterialOf(32, 32)};
    asset->SuitMaterialsDic_[1] = {MaterialOf(32, 32)};
    return asset;
}

}  // namespace cliptest
