/*
 * Derives a concrete type from ITypeElement that adds no state and reflects only its base.
 */
#pragma once

#include "framework/data/ITypeElement.h"

namespace game {

class TypeElement : public ITypeElement {
public:
    static void Reflect(engine::TypeBuilder<TypeElement>& t) { t.Base<ITypeElement>(); }
};

}  // namespace game
