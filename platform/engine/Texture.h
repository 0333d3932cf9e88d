/*
 * Holds the size and filter that textures share, with bilinear filtering and a size of 0 by 0 by
 * default. Users can change the filter, while resizing is left to derived classes.
 */
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// Base of the textures: a size and a filter, never pixels.
class Texture : public Object {
public:
    Texture() = default;
    Texture(int w, int h) : width_(w < 0 ? 0 : w), height_(h < 0 ? 0 : h) {}

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode m) { filterMode_ = m; }

    static void Reflect(TypeBuilder<Texture>& t);

protected:
    // Negative sides become 0, as in the constructor: (-4, 16) gives 0 by 16.
    void SetSize(int w, int h) {
        width_ = w < 0 ? 0 : w;
        height_ = h < 0 ? 0 : h;
    }

private:
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
};

}  // namespace engine
