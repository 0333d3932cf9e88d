#include "battle/scenery/DialogAsset.h"

namespace game {

void DialogAsset::DialogClip::Reflect(engine::TypeBuilder<DialogClip>& t) {
    t.Field("mDialogPos_", &DialogClip::mDialogPos_);
    t.Field("mName_", &DialogClip::mName_);
    t.Field("mShowPrefab_", &DialogClip::mShowPrefab_);
    t.Field("mShowPrefabAddData_", &DialogClip::mShowPrefabAddData_);
    t.Field("mContent_", &DialogClip::mContent_);
}

std::vector<DialogClipView> DialogAsset::mDialogs() const {
    std::vector<DialogClipView> lines;
    lines.reserve(mDialogs_.size());
    for (const DialogClip& c : mDialogs_)
        lines.push_back(
            {static_cast<int>(c.mDialogPos_), c.mName_, c.mShowPrefab_, c.mShowPrefabAddData_, c.mContent_});
    return lines;
}

void DialogAsset::Reflect(engine::TypeBuilder<DialogAsset>& t) {
    t.Field("mDialogs_", &DialogAsset::mDialogs_);
}

ENGINE_REGISTER_TYPE(DialogAsset)

}  // namespace game
