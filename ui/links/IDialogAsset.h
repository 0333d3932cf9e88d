#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace game {

// One dialogue line (`DialogClip`).
struct DialogClipView {
    int mDialogPos_ = 0;  // 0 left, 1 right, 2 top
    std::string mName_;
    engine::Ref<engine::GameObject> mShowPrefab_;
    std::string mShowPrefabAddData_;
    std::string mContent_;
};

// The editor-made dialogue asset (`DialogAsset`, "DialogMsg/..."), as the dialogue loader reads it. The asset
// type of the scenery subsystem implements it; the loader loads any asset at the path and asks for this.
class IDialogAsset {
public:
    virtual ~IDialogAsset() = default;
    virtual std::vector<DialogClipView> mDialogs() const = 0;
};

}  // namespace game
