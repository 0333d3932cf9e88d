/*
 * Steps through a dialogue's lines and puts each one into the controls of its speaker slot. Reset
 * takes the lines from the asset and rewinds, SetControl supplies the controls, and each Show then
 * fetches one line through MoveNext, finishes the typing of the line before, and fills in name,
 * text, picture and portrait. One typing tween serves all three slots, so it must be finished
 * before the next line replaces it. mIndex_ counts the lines taken, so the line being shown is
 * mIndex_ - 1.
 */
#include "ui/widgets/DialogLoader.h"

#include "framework/localisation/Localizer.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Utf16.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace game {

namespace {

// Gives null for a slot outside the list as well as for an empty Ref, so callers need only one
// test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int slot) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(slot)].get() : nullptr;
}

}  // namespace

DialogLoader::DialogLoader(const std::string& resourcePath)
    : DialogLoader(engine::Resources::Load(resourcePath).get()) {}

DialogLoader::DialogLoader(engine::Object* dialogAsset) {
    // The cast also fails for null; mDialogAsset_ then stays empty and Reset finds no lines. Reset
    // is virtual, but from a constructor this class's own version runs.
    if (dynamic_cast<IDialogAsset*>(dialogAsset)) mDialogAsset_ = dialogAsset;
    Reset();
}

void DialogLoader::Reset() {
    if (auto* asset = dynamic_cast<IDialogAsset*>(mDialogAsset_.get())) mDialogs_ = asset->mDialogs();
    mIndex_ = 0;
    mCurrent.reset();
    // The first call makes three empty slots; later calls keep the controls already set.
    mControlRoot_.resize(kSlots);
    mTextControl_.resize(kSlots);
    mNameControl_.resize(kSlots);
    mShowControl_.resize(kSlots);
}

bool DialogLoader::MoveNext() {
    if (mIndex_ < static_cast<int>(mDialogs_.size())) {
        mCurrent = mDialogs_[static_cast<std::size_t>(mIndex_)];
        ++mIndex_;
        return true;
    }
    // One past the size, because IsEnd tests for that: after the last of 3 lines mIndex_ is 3 and
    // IsEnd is still false, and the next call makes it 4.
    mIndex_ = static_cast<int>(mDialogs_.size()) + 1;
    mCurrent.reset();
    return false;
}

void DialogLoader::SetControl(float duration, SlotControls left, SlotControls right, SlotControls top) {
    const SlotControls slots[kSlots] = {left, right, top};
    for (int s = 0; s < kSlots; ++s) {
        mControlRoot_[s] = slots[s].root;
        mTextControl_[s] = slots[s].text;
        mNameControl_[s] = slots[s].name;
        mShowControl_[s] = slots[s].showHolder;
    }
    mDuration_ = duration;
    if (!mIsOnlyShowOne_) return;
    for (const auto& root : mControlRoot_)
        if (root) root->SetActive(false);
    mCurShow_.assign(kSlots, nullptr);
}

std::string DialogLoader::Text(const std::string& keyOrText) const {
    return IsUseLocalization ? Localizer::Get(keyOrText) : keyOrText;
}

int DialogLoader::FitSizeWithoutSpaces(int characters, float width, float height, float lineSpacing) {
    if (width <= 0 || height <= 0) return kEmptyBoxSize;
    // For 10 characters in a 100 by 40 box with spacing 1, size 20 gives 1 line of 5 and fails,
    // size 19 gives 2 lines of 5 and fits, so the result is 18.
    auto fits = [&](int b) {
        const float lines = std::floor(height / (lineSpacing + static_cast<float>(b)));
        const float columns = std::floor(width / static_cast<float>(b));
        return lines * columns >= static_cast<float>(characters);
    };
    int b = kMaxFitSize;
    while (b > 1 && !fits(b)) --b;
    return fits(b) ? std::max(1, b - 1) : 1;
}

int DialogLoader::FontSizeFor(engine::Text& label, const std::string& content) {
    const engine::RectTransform* rt = label.rectTransform();
    const engine::Vector2 size = rt ? rt->rect().size() : engine::Vector2::zero();
    if (content.find(' ') == std::string::npos)
        return FitSizeWithoutSpaces(engine::Utf16::Length(content), size.x, size.y, label.lineSpacing());
    engine::TextGenerationSettings settings = label.GetGenerationSettings(size);
    settings.resizeTextForBestFit = true;
    if (!mCachedTg_) mCachedTg_.emplace();
    mCachedTg_->Populate(content, settings);
    // The generator's size includes the scale factor, which is divided out here: 41 at scale 2
    // gives 20.
    const float scale = settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f;
    return static_cast<int>(std::floor(static_cast<float>(mCachedTg_->fontSizeUsedForBestFit()) / scale));
}

bool DialogLoader::Show(float duration, bool /*isRichText*/) {
    if (!MoveNext() || IsEnd() || !mCurrent) return false;
    Skip();
    const DialogClipView line = *mCurrent;
    const int slot = line.mDialogPos_;
    if (slot < 0 || slot >= kSlots) {
        engine::Log::Warning("DialogLoader: line " + std::to_string(mIndex_ - 1) + " names slot " +
                             std::to_string(slot) + "; shown nowhere");
        // The line is used up although nothing shows, and true lets the caller go on to the next
        // one.
        return true;
    }
    if (engine::GameObject* root = At(mControlRoot_, slot)) root->SetActive(true);
    if (engine::Text* name = At(mNameControl_, slot)) name->SetText(Text(line.mName_));
    if (engine::Text* label = At(mTextControl_, slot)) {
        const std::string content = Text(line.mContent_);
        label->SetResizeTextForBestFit(false);
        // Measured from the whole text before typing starts, so the letters keep one size while
        // they appear.
        label->SetFontSize(FontSizeFor(*label, content));
        label->SetText("");
        mTextingTweener_ =
            engine::UiTweens::TypeText(label, content, duration < 0 ? mDuration_ : duration).SetUpdate(true);
    }
    // Also called for a line without a prefab, because ShowPicture then takes away the slot's
    // earlier picture.
    if (At(mShowControl_, slot) && enableDialogPrefab_) ShowPicture(slot, line);
    if (!line.mShowPrefabAddData_.empty()) PlayPortrait(slot, line.mShowPrefabAddData_);
    if (mIsOnlyShowOne_)
        for (int other = 0; other < kSlots; ++other)
            if (other != slot)
                if (engine::GameObject* root = At(mControlRoot_, other)) root->SetActive(false);
    return true;
}

void DialogLoader::ShowPicture(int slot, const DialogClipView& line) {
    if (mCurShow_.size() < kSlots) mCurShow_.resize(kSlots);
    // Hiding comes before showing: when the same prefab follows itself, the reverse order would
    // hide the picture just shown.
    if (engine::GameObject* shown = mCurShow_[static_cast<std::size_t>(slot)].get()) {
        shown->transform()->SetParent(nullptr);
        shown->SetActive(false);
    }
    if (!line.mShowPrefab_) return;
    // Each prefab has one instance, kept here while hidden and reused, so a prefab shown again in
    // another slot moves there.
    engine::Ref<engine::GameObject>& instance = mShowPerfabDic_[line.mShowPrefab_];
    if (!instance) instance = engine::Object::Instantiate(line.mShowPrefab_);
    instance->SetActive(true);
    engine::Transform* t = instance->transform();
    t->SetParent(At(mShowControl_, slot)->transform(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
    mCurShow_[static_cast<std::size_t>(slot)] = instance;
}

void DialogLoader::PlayPortrait(int slot, const std::string& animation) {
    engine::GameObject* root = At(mControlRoot_, slot);
    auto* portrait = root ? root->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    // An unknown animation name leaves the portrait playing what it played before.
    if (!portrait || !portrait->skeletonDataAsset || !portrait->skeletonDataAsset->FindAnimation(animation)) return;
    portrait->Initialize(false);
    if (engine::AnimationState* state = portrait->animationState()) state->SetAnimation(0, animation, true);
}

void DialogLoader::Skip() {
    if (static_cast<bool>(mTextingTweener_) && !mTextingTweener_.IsComplete()) mTextingTweener_.Complete();
    // With the handle empty, a second Skip or a later ReShow does nothing.
    mTextingTweener_ = {};
}

void DialogLoader::ReShow(float /*delay*/) {
    if (static_cast<bool>(mTextingTweener_) && !mTextingTweener_.IsComplete()) mTextingTweener_.Restart(true);
}

}  // namespace game
