/*
 * Derives a concrete type from IListContainer that adds no state and reflects only its base.
 */
#pragma once

#include "framework/data/IListContainer.h"

namespace game {

class ListContainer : public IListContainer {
public:
    static void Reflect(engine::TypeBuilder<ListContainer>& t) { t.Base<IListContainer>(); }
};

}  // namespace game
