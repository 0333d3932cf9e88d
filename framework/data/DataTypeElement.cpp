/*
 * Looks up rows of a table by name and lists their names.
 */
#include "framework/data/DataTypeElement.h"

namespace game {

int DataTypeElement::GetDataIndex(std::string_view name) const {
    for (std::size_t i = 0; i < gameDataElements.size(); ++i) {
        if (gameDataElements[i] && gameDataElements[i]->dataName == name) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> DataTypeElement::GetDataNames() const {
    std::vector<std::string> names;
    names.reserve(gameDataElements.size());
    // An empty slot gives a blank name, so positions match those GetDataIndex returns.
    for (const auto& row : gameDataElements) names.push_back(row ? row->dataName : std::string());
    return names;
}

}  // namespace game
