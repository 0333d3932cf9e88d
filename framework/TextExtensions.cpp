/*
 * Connects text components with the localizer: one helper shapes text to fit a component before
 * setting it, the other looks up a label's text; a dead component is left alone or gives an empty
 * string.
 */
#include "framework/TextExtensions.h"

#include "framework/localisation/Localizer.h"
#include "framework/localisation/LocalizerRichTextLabel.h"
#include "platform/ui/RectTransform.h"

namespace game {

void VornEngineTextExtention::SetText(engine::Text* tcom, std::string_view text) {
    if (!engine::IsAlive(tcom)) return;
    engine::RectTransform* rect = tcom->rectTransform();
    // The width and font size are handed to the localizer along with the text; without a rect the
    // width is 0.
    float width = rect ? rect->rect().width : 0;
    tcom->SetText(Localizer::GetARText(text, width, static_cast<float>(tcom->fontSize())));
}

std::string RichTextLabelExtenstion::GetLocalText(engine::TextLabel* text) {
    if (!engine::IsAlive(text)) return {};
    if (auto* localizer = text->GetComponent<LocalizerRichTextLabel>())
        return Localizer::Get(localizer->LocalizerTextID());
    return text->text();
}

}  // namespace game
