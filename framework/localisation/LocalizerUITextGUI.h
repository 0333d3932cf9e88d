#pragma once

#include "framework/localisation/LocalizerLabel.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

#include <string>

namespace game {

// A localised key on the engine's basic UI text.
class LocalizerUITextGUI : public LocalizerLabel<engine::Text> {
public:
    // "" without a key; else the key's text (or the key) with line breaks.
    std::string GetLocalizeredText() const;

    static void Reflect(engine::TypeBuilder<LocalizerUITextGUI>& t);

protected:
    void AlignRight(engine::Text& label) override;
};

}  // namespace game
