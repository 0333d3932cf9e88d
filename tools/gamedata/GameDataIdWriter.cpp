/*
 * Builds the text of a C++ header with one scoped enumeration from the tables of a container and
 * their column export names. Write passes each candidate name through one local function, which
 * adds either an enumerator line or an error. Errors gather over the whole container, and the text
 * is set only if there are none; since that test looks at the caller's list, the list must be
 * empty on entry.
 */
#include "tools/gamedata/GameDataIdWriter.h"

#include <fmt/format.h>

#include <cctype>
#include <unordered_set>

namespace game {

bool GameDataIdWriter::IsIdentifier(std::string_view name) {
    // The character functions need a value in unsigned char range; a plain negative char would be
    // undefined behaviour.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

bool GameDataIdWriter::Write(const GameDataContainer& container, std::string_view enumName, std::string_view source,
                             std::string& text, std::vector<std::string>& errors) {
    std::unordered_set<std::string> seen;
    std::string body;
    const auto add = [&](const std::string& name, int value, std::string_view table, int column) {
        const std::string where = column < 0 ? fmt::format("{}: table {}", source, table)
                                             : fmt::format("{}: table {}, column {}", source, table, column);
        if (!IsIdentifier(name)) {
            errors.push_back(fmt::format("{}: \"{}\" is not an identifier", where, name));
        } else if (!seen.insert(name).second) {
            errors.push_back(fmt::format("{}: {} is named twice", where, name));
        } else {
            body += fmt::format("    {} = {},\n", name, value);
        }
    };
    for (std::size_t g = 0; g < container.gameDataElements.size(); ++g) {
        const DataTypeElement& table = *container.gameDataElements[g];
        add("GD_TYPE_" + table.dataName, static_cast<int>(g), table.dataName, -1);
        for (std::size_t c = 0; c < table.typeExports.size(); ++c) {
            const std::string& exportName = table.typeExports[c];
            // An unexported column is skipped but still counted, so if only column 3 of table Hero
            // is exported, as Speed, the line reads GD_ID_Hero_Speed = 3.
            if (exportName.empty()) continue;
            add(fmt::format("GD_ID_{}_{}", table.dataName, exportName), static_cast<int>(c), table.dataName,
                static_cast<int>(c));
        }
    }
    if (!errors.empty()) return false;
    text = fmt::format(
        "// Generated from {} by gamedata_ids at build time; edit the table files, not this.\n"
        "#pragma once\n\n"
        "namespace game {{\n\n"
        "enum class {} : int {{\n{}}};\n\n"
        "}}  // namespace game\n",
        source, enumName, body);
    return true;
}

}  // namespace game
