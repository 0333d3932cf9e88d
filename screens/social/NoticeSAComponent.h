#pragma once

#include "ui_holders/NoticeSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// A notice line's holder: one name label, filled by whoever lays it out.
class NoticeSAComponent : public NoticeSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<NoticeSAComponent>&) {}
};

}  // namespace game
