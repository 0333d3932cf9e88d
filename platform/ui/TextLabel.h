#pragma once

#include "platform/ui/Text.h"

namespace engine {

// Alignment of the rich-text label: a horizontal part and a vertical band. Besides top, middle and bottom the
// bands place the first line's baseline, the text's visual middle or the first line's cap line on the
// rectangle's vertical centre.
enum class TextAlignmentOptions {
    TopLeft = 0x101,
    Top = 0x102,
    TopRight = 0x104,
    TopJustified = 0x108,
    Left = 0x201,
    Center = 0x202,
    Right = 0x204,
    Justified = 0x208,
    BottomLeft = 0x401,
    Bottom = 0x402,
    BottomRight = 0x404,
    BottomJustified = 0x408,
    BaselineLeft = 0x801,
    Baseline = 0x802,
    BaselineRight = 0x804,
    BaselineJustified = 0x808,
    MidlineLeft = 0x1001,
    Midline = 0x1002,
    MidlineRight = 0x1004,
    MidlineJustified = 0x1008,
    CaplineLeft = 0x2001,
    Capline = 0x2002,
    CaplineRight = 0x2004,
    CaplineJustified = 0x2008,
};

enum class TextOverflowModes { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5 };

// The rich-text label: a text with banded alignment, word wrapping and auto-sizing switches.
class TextLabel : public Text {
public:
    static constexpr int kHorizontalMask = 0xFF;
    static constexpr int kVerticalMask = 0xFF00;

    TextAlignmentOptions alignmentOptions() const { return alignmentOptions_; }
    void SetAlignmentOptions(TextAlignmentOptions a);
    bool enableWordWrapping() const { return horizontalOverflow_ == HorizontalWrapMode::Wrap; }
    void SetEnableWordWrapping(bool v) {
        SetHorizontalOverflow(v ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    }
    bool enableAutoSizing() const { return resizeTextForBestFit_; }
    void SetEnableAutoSizing(bool v) { SetResizeTextForBestFit(v); }
    int fontSizeMin() const { return resizeTextMinSize_; }
    void SetFontSizeMin(int v) { SetResizeTextMinSize(v); }
    int fontSizeMax() const { return resizeTextMaxSize_; }
    void SetFontSizeMax(int v) { SetResizeTextMaxSize(v); }
    TextOverflowModes overflowMode() const { return overflowMode_; }
    void SetOverflowMode(TextOverflowModes m);
    // Number of visible characters after the last layout.
    int characterCount() { return Populate() / 6; }
    void ForceMeshUpdate() { Rebuild(); }

    static TextAlignmentOptions Combine(int horizontal, int vertical) {
        return static_cast<TextAlignmentOptions>((horizontal & kHorizontalMask) | (vertical & kVerticalMask));
    }

    static void Reflect(TypeBuilder<TextLabel>& t);

protected:
    void Awake() override;
    float VerticalShift(const TextGenerator& g) const override;

private:
    void ApplyAlignment();

    TextAlignmentOptions alignmentOptions_ = TextAlignmentOptions::TopLeft;
    TextOverflowModes overflowMode_ = TextOverflowModes::Overflow;
};

}  // namespace engine
