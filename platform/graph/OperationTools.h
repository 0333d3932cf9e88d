#pragma once

#include <string>

namespace engine {

// The comparison operator of graph conditions; tasks store it by value.
enum class CompareMethod { EqualTo = 0, GreaterThan = 1, LessThan = 2, GreaterOrEqualTo = 3, LessOrEqualTo = 4 };

struct OperationTools {
    // The usual tolerance of float equality in graph conditions.
    static constexpr float kFloatThreshold = 0.05f;

    // Equal-to allows |a - b| <= threshold; the others compare plainly. An operator outside the
    // enumeration answers true.
    static bool Compare(float a, float b, CompareMethod cm, float threshold = kFloatThreshold);
    static bool Compare(int a, int b, CompareMethod cm);
    // " == ", " > ", " < ", " >= ", " <= ", or "" outside the enumeration.
    static std::string GetCompareString(CompareMethod cm);
};

}  // namespace engine
