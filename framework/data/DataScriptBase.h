#pragma once

#include "framework/data/IDataScriptBase.h"
#include "framework/data/LinkValueContainer.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace game {

class GameDataContainer;

// One row of a data table: a text cell per column and its links to rows of other tables.
class DataScriptBase : public IDataScriptBase {
public:
    std::string dataName;
    // Table number of this row's own table; links find the linked row's table by it.
    int typeName = 0;
    std::vector<std::string> propertyValue;
    // Entry i holds the values of link i.
    std::vector<LinkValueContainer> extraValues;
    engine::Ref<GameDataContainer> gameDataContainer;
    // An entry may be empty when the linked row is missing.
    std::vector<engine::Ref<DataScriptBase>> extraLinks;

    // "Name|v0|v1": the linked row's name and the link's values.
    std::string GetExtraLabel(int index) const;
};

}  // namespace game
