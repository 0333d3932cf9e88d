/*
 * Derives a concrete type from IListElement that adds no state and reflects only its base.
 */
#pragma once

#include "framework/data/IListElement.h"

namespace game {

class ListElement : public IListElement {
public:
    static void Reflect(engine::TypeBuilder<ListElement>& t) { t.Base<IListElement>(); }
};

}  // namespace game
