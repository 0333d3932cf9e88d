#pragma once

#include "framework/data/DataScriptBase.h"
#include "framework/data/DataType.h"
#include "framework/data/IDataTypeElement.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameDataContainer;

// One data table: its column descriptions and its rows, in order.
class DataTypeElement : public IDataTypeElement {
public:
    std::string dataName;
    std::string exportName;
    std::vector<std::string> typeNames;
    std::vector<std::string> typeExports;
    // For an element column: the dataName of the table its cells name rows of.
    std::vector<std::string> typePropertys;
    engine::Ref<GameDataContainer> gameDataContainer;
    // One type per column; its length is the column count.
    std::vector<DataType> types;
    std::vector<std::unique_ptr<DataScriptBase>> gameDataElements;

    // Position of the first row named exactly `name`, -1 when none.
    int GetDataIndex(std::string_view name) const;
    std::vector<std::string> GetDataNames() const;
};

}  // namespace game
