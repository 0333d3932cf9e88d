/*
 * Registers the two localised label components and supplies what differs between them, mainly how
 * each text component's alignment is moved to the right within its vertical band. Their key
 * handling comes from the shared label template.
 */
#include "framework/localisation/LocalizerRichTextLabel.h"
#include "framework/localisation/LocalizerUITextGUI.h"

ENGINE_REGISTER_TYPE(game::LocalizerUITextGUI)
ENGINE_REGISTER_TYPE(game::LocalizerRichTextLabel)

namespace game {

void LocalizerUITextGUI::Reflect(engine::TypeBuilder<LocalizerUITextGUI>& t) {
    ReflectLabel(t);
}
void LocalizerRichTextLabel::Reflect(engine::TypeBuilder<LocalizerRichTextLabel>& t) {
    ReflectLabel(t);
}

std::string LocalizerUITextGUI::GetLocalizeredText() const {
    if (_localizerTextID.empty()) return {};
    return LineBreaks(Localizer::Get(_localizerTextID));
}

void LocalizerUITextGUI::AlignRight(engine::Text& label) {
    // Anchors run in rows of three, left to right: 7 / 3 is row 2, and 2 * 3 + 2 gives 8, the
    // right end of that row.
    int row = static_cast<int>(label.alignment()) / 3;
    label.SetAlignment(static_cast<engine::TextAnchor>(row * 3 + 2));
}

engine::TextAlignmentOptions LocalizerRichTextLabel::RightOf(engine::TextAlignmentOptions a) {
    constexpr int kRight = 0x04;
    int band = static_cast<int>(a) & engine::TextLabel::kVerticalMask;
    // A value with no band bit or with several matches no case and takes the default.
    switch (band) {
        case 0x100:
        case 0x200:
        case 0x400:
        case 0x800:
        case 0x1000:
        case 0x2000:
            return engine::TextLabel::Combine(kRight, band);
        default:
            return engine::TextAlignmentOptions::Right;
    }
}

}  // namespace game
