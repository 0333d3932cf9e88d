/*
 * Registers the font type and exposes its three metrics to the type registry by name.
 */
#include "platform/engine/Font.h"

namespace engine {

void Font::Reflect(TypeBuilder<Font>& t) {
    t.Field("fontSize", &Font::fontSize_)
        .Field("lineHeight", &Font::lineHeight_)
        .Field("characterWidth", &Font::characterWidth_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Font)
