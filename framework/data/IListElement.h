#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// One of the editor's value lists: entry names and the value each entry stands for.
class IListElement : public engine::DataAsset {
public:
    std::string typeName;
    std::vector<std::string> elementName;
    std::vector<int> elementOutput;

    void AddElement(std::string name, int output);

    static void Reflect(engine::TypeBuilder<IListElement>& t);

protected:
    IListElement() = default;
};

}  // namespace game
