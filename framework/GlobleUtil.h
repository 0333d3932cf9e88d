#pragma once

#include <string>

namespace game {

struct GlobleUtil {
    // A byte count as "<n><unit>" with units B, K, M, G, T, P (steps of 1024, halves to even): 1536 → "2K".
    // Sizes past the largest unit stay in P.
    static std::string FormatFileSize(double size);
};

}  // namespace game
