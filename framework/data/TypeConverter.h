#pragma once

#include "framework/data/DataType.h"

#include <string>
#include <string_view>

namespace game {

// The level editor's names of column types.
class TypeConverter {
public:
    // Throws std::invalid_argument naming an unknown type name.
    static DataType ConvertDataType(std::string_view typeName);
    // The suffix the editor appends to a column's export name; throws for a value outside the types.
    static std::string GetAppendType(DataType type);
};

}  // namespace game
