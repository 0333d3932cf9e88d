#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// A cut scene's dialog lines for the editor; nothing in the game reads it.
class DialogAsset : public engine::DataAsset {
public:
    enum class DialogPos { eLeft = 0, eRight = 1, eMiddle = 2, eCount = 3 };

    struct DialogClip {
        DialogPos mDialogPos_ = DialogPos::eLeft;
        std::string mName_;
        engine::Ref<engine::GameObject> mShowPrefab_;
        std::string mShowPrefabAddData_;
        std::string mContent_;

        static void Reflect(engine::TypeBuilder<DialogClip>& t);
    };

    std::vector<DialogClip> mDialogs_;

    // The editor's action: an empty line at the end.
    void AddNewDialogClip() { mDialogs_.emplace_back(); }

    static void Reflect(engine::TypeBuilder<DialogAsset>& t);
};

}  // namespace game
