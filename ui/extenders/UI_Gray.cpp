/*
 * Swaps the material of the object's graphic for a grey one and later puts the remembered one
 * back. While mCR_ is not set, SetGray only stores the wish in mGrayTag, which Start carries out
 * once it has looked for the graphic.
 */
#include "ui/extenders/UI_Gray.h"

#include "platform/engine/GameObject.h"

namespace game {

namespace {
constexpr int kMaterialSlots = 1;  // a graphic draws with one material
}

void UI_Gray::Start() {
    mCR_ = GetComponent<engine::Graphic>();
    if (mGrayTag) {
        SetGray(true, true);
        mGrayTag = false;
    }
}

void UI_Gray::SetGray(bool set, bool recursion) {
    if (!mCR_) {
        mGrayTag = set;
        return;
    }
    if (mMatIndex_ < kMaterialSlots) {
        if (set) {
            // Only the first grey request remembers the original, so a second one cannot lose it.
            if (!grayed_) mPreMat_ = mCR_->material();
            mCR_->SetMaterial(mMat_);
        } else if (grayed_) {
            // Reached only while grey; otherwise mPreMat_ need not be the material now in use, and
            // restoring it could undo a later change.
            mCR_->SetMaterial(mPreMat_);
        }
        grayed_ = set;
        return;
    }
    if (recursion && gameObject()->activeInHierarchy()) StartCoroutine(RetryNextFrame(set));
}

engine::Routine UI_Gray::RetryNextFrame(bool set) {
    co_await engine::NextFrame();
    mCR_ = GetComponent<engine::Graphic>();
    // Passing false for recursion means that a slot still out of range ends the retries after this
    // one.
    SetGray(set, false);
}

void UI_Gray::Reflect(engine::TypeBuilder<UI_Gray>& t) {
    t.Field("mMat_", &UI_Gray::mMat_);
    t.Field("mMatIndex_", &UI_Gray::mMatIndex_);
    t.Field("mGrayTag", &UI_Gray::mGrayTag);
}

ENGINE_REGISTER_TYPE(UI_Gray);

}  // namespace game
