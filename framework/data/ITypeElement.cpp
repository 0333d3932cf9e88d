/*
 * Extends the value list with ids, stored beside the base's names and outputs.
 */
#include "framework/data/ITypeElement.h"

namespace game {

void ITypeElement::AddElement(int id, std::string name, int output) {
    elementIds.push_back(id);
    IListElement::AddElement(std::move(name), output);
}

void ITypeElement::Reflect(engine::TypeBuilder<ITypeElement>& t) {
    // Brings in the base's fields, leaving just the ids to add.
    t.Base<IListElement>();
    t.Field("elementIds", &ITypeElement::elementIds);
}

ENGINE_REGISTER_TYPE(ITypeElement)

}  // namespace game
