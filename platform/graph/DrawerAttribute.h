#pragma once

#include "platform/engine/TypeRegistry.h"

namespace engine {

// Base of the editor attributes that tasks attach to their fields (drop-downs, show/hide rules,
// bounds). The runtime never reads them; `priority` orders the drawers of one field.
class DrawerAttribute : public FieldAttribute {
public:
    virtual int priority() const { return 0; }
};

}  // namespace engine
