/*
 * Evaluates and prints the comparison operators of graph conditions. Both Compare overloads end in
 * one shared switch, except that float equality is decided earlier, with a tolerance.
 */
#include "platform/graph/OperationTools.h"

#include "platform/engine/EnumNames.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_ENUM_NAMES(CompareMethod, {{"EqualTo", CompareMethod::EqualTo},
                                           {"GreaterThan", CompareMethod::GreaterThan},
                                           {"LessThan", CompareMethod::LessThan},
                                           {"GreaterOrEqualTo", CompareMethod::GreaterOrEqualTo},
                                           {"LessOrEqualTo", CompareMethod::LessOrEqualTo}});

namespace {

// Has no default label, so a compiler can warn when an enumerator is added but not handled; a
// value outside the enumeration drops to the final return.
template <class V>
bool Plain(V a, V b, CompareMethod cm) {
    switch (cm) {
        case CompareMethod::EqualTo:
            return a == b;
        case CompareMethod::GreaterThan:
            return a > b;
        case CompareMethod::LessThan:
            return a < b;
        case CompareMethod::GreaterOrEqualTo:
            return a >= b;
        case CompareMethod::LessOrEqualTo:
            return a <= b;
    }
    return true;
}

}  // namespace

bool OperationTools::Compare(float a, float b, CompareMethod cm, float threshold) {
    if (cm == CompareMethod::EqualTo) return std::fabs(a - b) <= threshold;
    return Plain(a, b, cm);
}

bool OperationTools::Compare(int a, int b, CompareMethod cm) {
    return Plain(a, b, cm);
}

std::string OperationTools::GetCompareString(CompareMethod cm) {
    switch (cm) {
        case CompareMethod::EqualTo:
            return " == ";
        case CompareMethod::GreaterThan:
            return " > ";
        case CompareMethod::LessThan:
            return " < ";
        case CompareMethod::GreaterOrEqualTo:
            return " >= ";
        case CompareMethod::LessOrEqualTo:
            return " <= ";
    }
    return "";
}

}  // namespace engine
