/*
 * Declares the inputs and results of text layout. Text and settings go into Populate, and the
 * accessors then expose the vertices, character records and line records it stored. The
 * preferred-size queries are const and take their own text and settings, so they leave the stored
 * result alone. A generator holds one result at a time, and the accessors return references to its
 * own vectors, so a later layout changes what an earlier reference shows.
 */
#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values form a grid of row * 3 + column, so MiddleRight is 1 * 3 + 2 = 5.
// TextLabel::ApplyAlignment casts such a sum to this type, so the order must stay.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
};

struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0;  // UTF-16 index of the line's first character
    int height = 0;
    float topY = 0;
};

// Em-based font metrics: every glyph is a box of the font size, advancing by a fixed fraction of it.
struct FontMetrics {
    float lineHeight = 1.2f;
    float narrowAdvance = 0.5f;
    float wideAdvance = 1.0f;
    std::map<char32_t, float> advanceOverrides;

    float Advance(char32_t c) const;
};

struct TextGenerationSettings {
    FontMetrics font;
    Color color = Color::white();
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};

    bool operator==(const TextGenerationSettings& o) const;
};

// Deterministic text layout: one quad (six vertices, top-left first) per visible character, none for spaces,
// line breaks and rich-text tags. Results are cached until the text or the settings change.
class TextGenerator {
public:
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    // Only drops the flag; the accessors keep returning the previous layout until the next one.
    void Invalidate() { valid_ = false; }

    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) const;
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) const;

    const std::vector<UIVertex>& verts() const { return verts_; }
    const std::vector<UICharInfo>& characters() const { return characters_; }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    int vertexCount() const { return static_cast<int>(verts_.size()); }
    int characterCount() const { return static_cast<int>(characters_.size()); }
    // Counts quads, so 18 vertices give 3; characterCount counts the entries of characters_
    // instead.
    int characterCountVisible() const { return static_cast<int>(verts_.size() / 6); }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    int fontSizeUsed_ = 0;
    bool valid_ = false;
    // An owned string, because Populate receives a view whose text may be gone by the next call.
    std::string lastText_;
    TextGenerationSettings lastSettings_;
};

}  // namespace engine
