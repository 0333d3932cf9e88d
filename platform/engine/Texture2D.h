#pragma once

#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"

#include <string_view>

namespace engine {

// A texture without pixels: its size is all headless code needs.
class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int w, int h) : Texture(w, h) {}

    void Reinitialize(int w, int h) { SetSize(w, h); }

    // Takes the size from a PNG or JPEG header; false (size kept) otherwise.
    bool LoadImage(std::string_view bytes);

    static void Reflect(TypeBuilder<Texture2D>& t);
};

}  // namespace engine
