#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

#include <string>

namespace game {

// What a row keeps between fills: its starting background and the last flag and avatar it asked for, so that
// a recycled row showing the same country or avatar loads nothing again.
struct RankRowState {
    engine::Ref<engine::Sprite> mOriginSp_;
    bool mHasOrigin_ = false;
    bool mIsSelf_ = false;
    std::string mFlagCode_;
    int mAvatarIndex_ = -1;
    std::string mText_;  // reused for the number texts
    std::string mUuid_;  // the login, for rows that keep no selfUuid
    bool mClickWired_ = false;
    std::string mEntryUuid_;  // the entry shown, read by the row's tap
};

}  // namespace game
