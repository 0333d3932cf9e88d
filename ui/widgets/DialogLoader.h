#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"
#include "ui/links/IDialogAsset.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// Plays a dialogue asset line by line in three speaker slots (0 left, 1 right, 2 top): the speaker's name, the
// line typed out at a font size that fits its box, the line's picture object and the portrait's animation.
class DialogLoader {
public:
    static constexpr int kSlots = 3;
    static constexpr int kMaxFitSize = 28;
    static constexpr int kEmptyBoxSize = 14;

    struct SlotControls {
        engine::GameObject* root = nullptr;
        engine::Text* text = nullptr;
        engine::Text* name = nullptr;
        engine::GameObject* showHolder = nullptr;
    };

    engine::Ref<engine::Object> mDialogAsset_;
    std::vector<DialogClipView> mDialogs_;
    std::optional<DialogClipView> mCurrent;
    int mIndex_ = 0;
    std::vector<engine::Ref<engine::GameObject>> mControlRoot_;
    std::vector<engine::Ref<engine::Text>> mTextControl_;
    std::vector<engine::Ref<engine::Text>> mNameControl_;
    std::vector<engine::Ref<engine::GameObject>> mShowControl_;
    std::vector<engine::Ref<engine::GameObject>> mCurShow_;
    std::unordered_map<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> mShowPerfabDic_;
    engine::Tween mTextingTweener_;
    float mDuration_ = 5.0f;
    bool mIsOnlyShowOne_ = true;
    bool IsUseLocalization = true;

    // A path that names no dialogue asset gives an empty dialogue.
    explicit DialogLoader(const std::string& resourcePath);
    explicit DialogLoader(engine::Object* dialogAsset);
    virtual ~DialogLoader() = default;

    virtual bool MoveNext();
    virtual const std::optional<DialogClipView>& Current() const { return mCurrent; }
    virtual void Reset();

    void SetControl(float duration, SlotControls left, SlotControls right, SlotControls top);
    // Shows the next line; false at the end of the dialogue. A negative duration types over mDuration_.
    bool Show(float duration, bool isRichText);
    bool IsEnd() const { return mIndex_ > static_cast<int>(mDialogs_.size()); }
    bool IsTextActionPlaying() const { return static_cast<bool>(mTextingTweener_) && mTextingTweener_.IsPlaying(); }
    void Skip();
    void ReShow(float delay);
    bool EnableDialogPrefab() const { return enableDialogPrefab_; }
    void SetEnableDialogPrefab(bool enable) { enableDialogPrefab_ = enable; }

    // The font size a line without spaces gets in a box: one below the largest size up to 28 whose grid of
    // whole lines and columns holds every character; 1 when none does; 14 for a box without area.
    static int FitSizeWithoutSpaces(int characters, float width, float height, float lineSpacing);
    // The size for any line: best fit through the text generator when it has spaces, else the grid rule.
    int FontSizeFor(engine::Text& label, const std::string& content);

private:
    std::string Text(const std::string& keyOrText) const;
    void ShowPicture(int slot, const DialogClipView& line);
    void PlayPortrait(int slot, const std::string& animation);

    bool enableDialogPrefab_ = true;
    std::optional<engine::TextGenerator> mCachedTg_;
};

}  // namespace game
