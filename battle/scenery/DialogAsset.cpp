/*
 * Registers the dialog asset and its clip record for reflection, so that the list of lines and the
 * fields of each line can be reached by name.
 */
#include "battle/scenery/DialogAsset.h"

namespace game {

void DialogAsset::DialogClip::Reflect(engine::TypeBuilder<DialogClip>& t) {
    t.Field("mDialogPos_", &DialogClip::mDialogPos_);
    t.Field("mName_", &DialogClip::mName_);
    t.Field("mShowPrefab_", &DialogClip::mShowPrefab_);
    t.Field("mShowPrefabAddData_", &DialogClip::mShowPrefabAddData_);
    t.Field("mContent_", &DialogClip::mContent_);
}

void DialogAsset::Reflect(engine::TypeBuilder<DialogAsset>& t) {
    t.Field("mDialogs_", &DialogAsset::mDialogs_);
}

ENGINE_REGISTER_TYPE(DialogAsset)

}  // namespace game
