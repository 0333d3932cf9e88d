#pragma once

#include "platform/engine/Font.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextGenerator.h"

#include <string>
#include <string_view>

namespace engine {

// A text graphic laid out by the deterministic generator: one quad per visible character.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    // An unchanged text costs a compare; a new one is copied into the kept buffer.
    virtual void SetText(std::string_view value);
    Ref<Font> font() const { return font_; }
    void SetFont(const Ref<Font>& f) { font_ = f, SetAllDirty(); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s, SetAllDirty(); }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s, SetAllDirty(); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v, SetAllDirty(); }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool v) { supportRichText_ = v, SetAllDirty(); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a, SetVerticesDirty(); }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m, SetAllDirty(); }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m, SetAllDirty(); }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool v) { resizeTextForBestFit_ = v, SetAllDirty(); }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int v) { resizeTextMinSize_ = v, SetAllDirty(); }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int v) { resizeTextMaxSize_ = v, SetAllDirty(); }

    // The generator of the last mesh; layout measurements use their own.
    TextGenerator& cachedTextGenerator() { return generator_; }
    TextGenerator& cachedTextGeneratorForLayout() { return layoutGenerator_; }
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    float pixelsPerUnit() const;
    // Lays the text out now and answers its vertex count (six per visible character).
    int Populate();

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    static void Reflect(TypeBuilder<Text>& t);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // The vertical shift a derived label applies to its laid-out lines.
    virtual float VerticalShift(const TextGenerator&) const { return 0; }

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;

private:
    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
};

}  // namespace engine
