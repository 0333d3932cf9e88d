#pragma once

#include "framework/localisation/LocalizerLabel.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/TextLabel.h"

namespace game {

// A localised key on the rich-text label.
class LocalizerRichTextLabel : public LocalizerLabel<engine::TextLabel> {
public:
    static void Reflect(engine::TypeBuilder<LocalizerRichTextLabel>& t);
    // The band's right alignment; an alignment outside the bands becomes right (middle).
    static engine::TextAlignmentOptions RightOf(engine::TextAlignmentOptions a);

protected:
    void AlignRight(engine::TextLabel& label) override { label.SetAlignmentOptions(RightOf(label.alignmentOptions())); }
};

}  // namespace game
