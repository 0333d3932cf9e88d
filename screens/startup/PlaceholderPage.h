#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// Stands for a main-menu page whose screen is not built yet: it logs its name once when it first shows.
class PlaceholderPage : public engine::Behaviour {
public:
    static std::string FullTypeName() { return "PlaceholderPage"; }
    static void Reflect(engine::TypeBuilder<PlaceholderPage>&) {}

protected:
    void Start() override;
};

}  // namespace game
