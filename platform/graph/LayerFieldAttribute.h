#pragma once

#include "platform/graph/DrawerAttribute.h"

namespace engine {

// The integer field holds one physics layer number: the editor offers the layer names.
class LayerFieldAttribute : public DrawerAttribute {};

}  // namespace engine
