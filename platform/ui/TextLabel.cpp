/*
 * Splits the label's packed alignment value into one of the generator's nine anchors and a
 * vertical offset. ApplyAlignment derives the anchor, which has to be set before the text is laid
 * out, while VerticalShift measures the finished vertices afterwards. Top, middle and bottom are
 * settled by the anchor alone; the baseline, midline and capline bands are laid out from the top
 * row and then moved.
 */
#include "platform/ui/TextLabel.h"

#include "platform/engine/EnumNames.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(TextLabel)
ENGINE_REGISTER_ENUM_NAMES(TextAlignmentOptions, {{"TopLeft", TextAlignmentOptions::TopLeft},
                                                  {"Top", TextAlignmentOptions::Top},
                                                  {"TopRight", TextAlignmentOptions::TopRight},
                                                  {"TopJustified", TextAlignmentOptions::TopJustified},
                                                  {"Left", TextAlignmentOptions::Left},
                                                  {"Center", TextAlignmentOptions::Center},
                                                  {"Right", TextAlignmentOptions::Right},
                                                  {"Justified", TextAlignmentOptions::Justified},
                                                  {"BottomLeft", TextAlignmentOptions::BottomLeft},
                                                  {"Bottom", TextAlignmentOptions::Bottom},
                                                  {"BottomRight", TextAlignmentOptions::BottomRight},
                                                  {"BottomJustified", TextAlignmentOptions::BottomJustified},
                                                  {"BaselineLeft", TextAlignmentOptions::BaselineLeft},
                                                  {"Baseline", TextAlignmentOptions::Baseline},
                                                  {"BaselineRight", TextAlignmentOptions::BaselineRight},
                                                  {"BaselineJustified", TextAlignmentOptions::BaselineJustified},
                                                  {"MidlineLeft", TextAlignmentOptions::MidlineLeft},
                                                  {"Midline", TextAlignmentOptions::Midline},
                                                  {"MidlineRight", TextAlignmentOptions::MidlineRight},
                                                  {"MidlineJustified", TextAlignmentOptions::MidlineJustified},
                                                  {"CaplineLeft", TextAlignmentOptions::CaplineLeft},
                                                  {"Capline", TextAlignmentOptions::Capline},
                                                  {"CaplineRight", TextAlignmentOptions::CaplineRight},
                                                  {"CaplineJustified", TextAlignmentOptions::CaplineJustified}});

namespace {

// These bits must match the high byte of TextAlignmentOptions. The midline band, 0x1000, has no
// constant because VerticalShift treats it as the case left over.
constexpr int kTop = 0x100;
constexpr int kMiddle = 0x200;
constexpr int kBottom = 0x400;
constexpr int kBaseline = 0x800;
constexpr int kCapline = 0x2000;
constexpr float kCapHeight = 0.7f;  // of the font size, above the baseline

}  // namespace

void TextLabel::Reflect(TypeBuilder<TextLabel>& t) {
    t.Base<Text>();
    t.Field("alignmentOptions", &TextLabel::alignmentOptions_);
    t.Field("overflowMode", &TextLabel::overflowMode_);
}

// The reflected field is bound straight to alignmentOptions_, so a value written that way bypasses
// the setter and the anchor has to be derived here.
void TextLabel::Awake() {
    ApplyAlignment();
}

void TextLabel::SetAlignmentOptions(TextAlignmentOptions a) {
    alignmentOptions_ = a;
    ApplyAlignment();
    SetVerticesDirty();
}

void TextLabel::SetOverflowMode(TextOverflowModes m) {
    overflowMode_ = m;
    // Only Overflow lets lines run past the rectangle; the other five modes, Ellipsis and Page
    // among them, lay out as Truncate.
    SetVerticalOverflow(m == TextOverflowModes::Overflow ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate);
}

// The generator aligns rows and columns; the bands are placed from the top row by VerticalShift.
void TextLabel::ApplyAlignment() {
    const int a = static_cast<int>(alignmentOptions_);
    const int h = a & kHorizontalMask;
    // Left (0x1) and justified (0x8) both fall to column 0. If a combined value carries both 0x2
    // and 0x4, centre wins.
    const int column = (h & 0x2) ? 1 : (h & 0x4) ? 2 : 0;
    const int v = a & kVerticalMask;
    const int row = v == kMiddle ? 1 : v == kBottom ? 2 : 0;
    // For BottomRight, 0x404, the column is 2 and the row is 2, giving 2 * 3 + 2 = 8, which is
    // LowerRight.
    alignment_ = static_cast<TextAnchor>(row * 3 + column);
}

// Returns the distance to add to y, with y growing upwards. With the centre at 0, a first glyph
// from -6 down to -20 and text reaching down to -40, baseline gives 20, capline gives 20 - 14 *
// 0.7 = 10.2, and midline gives 23.
float TextLabel::VerticalShift(const TextGenerator& g) const {
    const int band = static_cast<int>(alignmentOptions_) & kVerticalMask;
    // The empty checks also protect the reads of v[0] and v[2] below, since text made only of
    // spaces has no vertices.
    if (band == kTop || band == kMiddle || band == kBottom || g.verts().empty() || g.lines().empty()) return 0;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const float center = r.center().y;
    const auto& v = g.verts();
    const float firstBottom = v[2].position.y;  // the first glyph's bottom edge is its baseline
    const float glyph = v[0].position.y - v[2].position.y;
    if (band == kBaseline) return center - firstBottom;
    if (band == kCapline) return center - (firstBottom + glyph * kCapHeight);
    // Midline centres the whole block, so it needs the extremes over all lines, not just the first
    // glyph.
    auto [lo, hi] = std::minmax_element(
        v.begin(), v.end(), [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    return center - (lo->position.y + hi->position.y) * 0.5f;
}

}  // namespace engine
