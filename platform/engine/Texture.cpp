/*
 * Registers Texture and ties its private size and filter to field names.
 */
#include "platform/engine/Texture.h"

namespace engine {

void Texture::Reflect(TypeBuilder<Texture>& t) {
    t.Field("width", &Texture::width_).Field("height", &Texture::height_).Field("filterMode", &Texture::filterMode_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Texture)
