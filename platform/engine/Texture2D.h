#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"

#include <string_view>

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// A texture without pixels: its size is all headless code needs.
class Texture2D : public Object {
public:
    Texture2D() = default;
    Texture2D(int w, int h) : width_(w), height_(h) {}

    int width() const { return width_; }
    int height() const { return height_; }
    void Reinitialize(int w, int h);
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode m) { filterMode_ = m; }

    // Takes the size from a PNG or JPEG header; false (size kept) otherwise.
    bool LoadImage(std::string_view bytes);

    static void Reflect(TypeBuilder<Texture2D>& t);

private:
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
};

}  // namespace engine
