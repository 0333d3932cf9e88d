/*
 * Connects a text component with the layout code: it gathers the fields and the rectangle into
 * settings, has one generator build the mesh and a second one measure preferred sizes. Keeping the
 * two apart means a measurement does not disturb the result cached for the mesh. A changed text
 * marks everything dirty, as it can alter both the size and the vertices.
 */
#include "platform/ui/Text.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Text)

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text_);
    t.Field("font", &Text::font_);
    t.Field("fontSize", &Text::fontSize_);
    t.Field("fontStyle", &Text::fontStyle_);
    t.Field("lineSpacing", &Text::lineSpacing_);
    t.Field("richText", &Text::supportRichText_);
    t.Field("alignment", &Text::alignment_);
    t.Field("horizontalOverflow", &Text::horizontalOverflow_);
    t.Field("verticalOverflow", &Text::verticalOverflow_);
    t.Field("resizeTextForBestFit", &Text::resizeTextForBestFit_);
    t.Field("resizeTextMinSize", &Text::resizeTextMinSize_);
    t.Field("resizeTextMaxSize", &Text::resizeTextMaxSize_);
}

void Text::SetText(std::string_view value) {
    if (value == text_) return;
    text_.assign(value);
    SetAllDirty();
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    // Without a canvas the scale is 1, so the font size is reported unscaled.
    return c ? c->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    // With no font assigned the generator's default metrics stay in place, so the text is still
    // laid out.
    if (const Font* f = font_.get()) {
        s.font.lineHeight = f->lineHeight();
        s.font.narrowAdvance = f->characterWidth();
    }
    s.color = color_;
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.scaleFactor = pixelsPerUnit();
    s.fontStyle = fontStyle_;
    s.textAnchor = alignment_;
    s.resizeTextForBestFit = resizeTextForBestFit_;
    s.resizeTextMinSize = resizeTextMinSize_;
    s.resizeTextMaxSize = resizeTextMaxSize_;
    s.verticalOverflow = verticalOverflow_;
    s.horizontalOverflow = horizontalOverflow_;
    s.generationExtents = extents;
    const RectTransform* rt = rectTransform();
    // The pivot sets the origin of the laid-out positions; the centre stands in when there is no
    // rectangle.
    s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    return s;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    generator_.Populate(text_, GetGenerationSettings(rt ? rt->rect().size() : Vector2::zero()));
    // Marks where this text begins, so that vertices already in the stream are not shifted.
    const std::size_t from = vh.stream().size();
    vh.AddUIVertexTriangleStream(generator_.verts());
    if (const float shift = VerticalShift(generator_); shift != 0) {
        std::vector<UIVertex>& stream = vh.stream();
        // The shift is applied to the stream and not to the generator's own vertices. Those are
        // reused when nothing changed, and shifting them would add up with each rebuild.
        for (std::size_t i = from; i < stream.size(); ++i) stream[i].position.y += shift;
    }
}

int Text::Populate() {
    return static_cast<int>(vertices().size());
}

float Text::preferredWidth() const {
    // Zero extents do no harm, because this measurement does not wrap: it gives the widest line
    // between explicit line breaks.
    TextGenerationSettings s = GetGenerationSettings(Vector2::zero());
    return layoutGenerator_.GetPreferredWidth(text_, s);
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // The height depends on wrapping at the current width, so the width has to be settled before
    // this is asked. The zero height is not read by the measurement.
    TextGenerationSettings s = GetGenerationSettings(Vector2(rt ? rt->rect().width : 0.0f, 0.0f));
    return layoutGenerator_.GetPreferredHeight(text_, s);
}

}  // namespace engine
