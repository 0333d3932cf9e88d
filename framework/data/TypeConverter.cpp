/*
 * Translates editor type names to DataType values, and DataType values to export suffixes, through
 * two constant tables. The tables differ in extent, seven names against sixteen suffixes, so a
 * type may have a suffix and no name. Both lookups throw when they find nothing.
 */
#include "framework/data/TypeConverter.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<std::string_view, DataType>, 7> kTypeNames{{
    {"eTypeInt", DataType::ElementTypeInt},
    {"eTypeString", DataType::ElementTypeString},
    {"eDataList", DataType::ElementDataList},
    {"eDataTypeElement", DataType::ElementDataTypeElement},
    {"eTypeScene", DataType::ElementTypeScene},
    {"eDataAniAction", DataType::ElementDataAniAction},
    {"eTypeAI", DataType::ElementTypeAI},
}};

// Indexed by the numeric DataType value, so the order must follow that enum: an entry put in the
// middle shifts the suffixes after it.
constexpr std::array<std::string_view, 16> kAppendTypes{
    "_Int",    "_String", "_List",   "_Data",    "_Scene",          "_Animation", "_Ai",    "_Texture",
    "_Prefab", "_Mesh",   "_Shader", "_Color32", "_AnimationCurve", "_Asset",     "_Float", "_Sprite"};

}  // namespace

DataType TypeConverter::ConvertDataType(std::string_view typeName) {
    for (const auto& [name, type] : kTypeNames) {
        if (name == typeName) return type;
    }
    throw std::invalid_argument(fmt::format("unknown data type name \"{}\"", typeName));
}

std::string TypeConverter::GetAppendType(DataType type) {
    const int v = static_cast<int>(type);
    // Valid values are 0 to 15. The test for negatives must precede the cast to size_t, which
    // would turn -1 into a huge index.
    if (v < 0 || v >= static_cast<int>(kAppendTypes.size())) {
        throw std::invalid_argument(fmt::format("unknown data type {}", v));
    }
    return std::string(kAppendTypes[static_cast<std::size_t>(v)]);
}

}  // namespace game
