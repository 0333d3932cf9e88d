#pragma once

#include "framework/data/IListElement.h"

#include <string>
#include <vector>

namespace game {

// A value list whose entries also carry an id each.
class ITypeElement : public IListElement {
public:
    std::vector<int> elementIds;

    using IListElement::AddElement;
    void AddElement(int id, std::string name, int output);

    static void Reflect(engine::TypeBuilder<ITypeElement>& t);

protected:
    ITypeElement() = default;
};

}  // namespace game
