/*
 * Appends entries to two parallel lists, so a name and its output share a position, and registers
 * the fields with the type registry.
 */
#include "framework/data/IListElement.h"

namespace game {

void IListElement::AddElement(std::string name, int output) {
    elementName.push_back(std::move(name));
    elementOutput.push_back(output);
}

void IListElement::Reflect(engine::TypeBuilder<IListElement>& t) {
    t.Field("typeName", &IListElement::typeName);
    t.Field("elementName", &IListElement::elementName);
    t.Field("elementOutput", &IListElement::elementOutput);
}

ENGINE_REGISTER_TYPE(IListElement)

}  // namespace game
