#pragma once

#include "framework/localisation/Localizer.h"
#include "platform/engine/Color.h"

#include <string>

namespace game {

// What both toasts do over their generated holder: show a text. Their motion, their time on screen and their
// removal are the enter actions of their templates.
template <class Generated>
class TipsWindow : public Generated {
public:
    // The localised text of a key, or the text itself when it is no key.
    void SetTipsText(const std::string& text) {
        if (this->Text_TMP_Tips) this->Text_TMP_Tips->SetText(Localizer::Get(text, true).value_or(text));
    }
    void SetTipsTextColor(const engine::Color& color) {
        if (this->Text_TMP_Tips) this->Text_TMP_Tips->SetColor(color);
    }
};

}  // namespace game
