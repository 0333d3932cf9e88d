/*
 * Builds the text label of a row's link from the linked row's name and the link's values.
 */
#include "framework/data/DataScriptBase.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

std::string DataScriptBase::GetExtraLabel(int index) const {
    if (index < 0 || index >= static_cast<int>(extraLinks.size())) {
        throw std::out_of_range(fmt::format("GetExtraLabel: link {} of row \"{}\" does not exist", index, dataName));
    }
    const DataScriptBase* linked = extraLinks[static_cast<std::size_t>(index)].get();
    std::string label = linked ? linked->dataName : std::string();
    // A link may have no values entry. Values are added even when the linked row is missing, so 3
    // alone reads "|3".
    if (static_cast<std::size_t>(index) < extraValues.size()) {
        for (int v : extraValues[static_cast<std::size_t>(index)].valueList) label += fmt::format("|{}", v);
    }
    return label;
}

}  // namespace game
