#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/TextLabel.h"

#include <string>
#include <string_view>

namespace game {

struct VornEngineTextExtention {
    // Sets the text, re-flowed for right-to-left display when the language asks for it.
    static void SetText(engine::Text* tcom, std::string_view text);
};

struct RichTextLabelExtenstion {
    // The localised text of the label's key when it carries a LocalizerRichTextLabel, else its current text.
    static std::string GetLocalText(engine::TextLabel* text);
};

}  // namespace game
