/*
 * Builds engine colours from an existing colour or a packed integer, passing the caller's alpha
 * through unchanged.
 */
#pragma once

#include "platform/engine/Color.h"

#include <cstdint>

namespace game {

struct ColorExtension {
    static engine::Color GetNewColorWithDifferentAlpha(const engine::Color& col, float alpha) {
        return {col.r, col.g, col.b, alpha};
    }
    // 0xRRGGBB into a colour.
    static engine::Color GetNewColorWithIntValue(int32_t value, float alpha) {
        // Bits above the low 24 are masked off; 0xFF8000 gives 1, about 0.502 and 0.
        return {static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                static_cast<float>(value & 0xFF) / 255.0f, alpha};
    }
};

}  // namespace game
