#pragma once

#include "framework/data/GameDataContainer.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Writes the enumeration that names a container's tables and columns, so game code addresses cells by
// name and a renamed or removed column stops the build. Each table gives `GD_TYPE_<table>` = its number
// followed by `GD_ID_<table>_<export>` = the column number of every column with an export name; the table
// name is the one of its file. The values repeat (tables and columns are numbered apart), which is why
// the enumeration is scoped and never switched over.
class GameDataIdWriter {
public:
    // The header text of `enumName`, or false with the errors ("<source>: table <name>, column <n>: <what>").
    static bool Write(const GameDataContainer& container, std::string_view enumName, std::string_view source,
                      std::string& text, std::vector<std::string>& errors);
    // Letters, digits and underscores, not starting with a digit.
    static bool IsIdentifier(std::string_view name);
};

}  // namespace game
