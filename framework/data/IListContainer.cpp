/*
 * Finds value lists by name through a static name cache, which both queries refresh before they
 * read it.
 */
#include "framework/data/IListContainer.h"

namespace game {

std::vector<std::string> IListContainer::listNames;

void IListContainer::RefreshNames() const {
    if (listNames.size() == elements.size()) return;
    listNames.clear();
    // A null element gets an empty name, so later names keep the same positions as their elements.
    for (const auto& element : elements) listNames.push_back(element ? element->typeName : std::string());
}

std::vector<std::string> IListContainer::GetListNames() const {
    RefreshNames();
    // Returned as a copy, so a later refresh leaves the caller's names alone.
    return listNames;
}

int IListContainer::GetListIndex(std::string_view listName) const {
    RefreshNames();
    for (std::size_t i = 0; i < listNames.size(); ++i) {
        if (listNames[i] == listName) return static_cast<int>(i);
    }
    return -1;
}

void IListContainer::Reflect(engine::TypeBuilder<IListContainer>& t) {
    t.Field("elements", &IListContainer::elements);
    t.Field("inputType", &IListContainer::inputType);
}

ENGINE_REGISTER_TYPE(IListContainer)

}  // namespace game
