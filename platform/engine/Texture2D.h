#pragma once

#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>

namespace engine {

// A texture without pixels: its size is all headless code needs.
class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int w, int h) : Texture(w, h) {}

    void Reinitialize(int w, int h) { SetSize(w, h); }

    // Takes the size from a PNG or JPEG header; false (size kept) for anything else or a side of zero.
    bool LoadImage(std::string_view bytes);
    // A PNG of the texture's size; the texture has no pixels, so they are all black. LoadImage of the result
    // gives the same size back.
    std::string EncodeToPNG() const;

    static void Reflect(TypeBuilder<Texture2D>& t);
};

}  // namespace engine
