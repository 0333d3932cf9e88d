#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// A font's metrics only; text layout turns them into sizes.
class Font : public Object {
public:
    int fontSize() const { return fontSize_; }
    // Line height and average glyph advance, as fractions of the font size.
    float lineHeight() const { return lineHeight_; }
    float characterWidth() const { return characterWidth_; }

    static void Reflect(TypeBuilder<Font>& t);

private:
    int fontSize_ = 32;
    float lineHeight_ = 1.2f;
    float characterWidth_ = 0.5f;
};

}  // namespace engine
