#pragma once

#include "platform/engine/TypeRegistry.h"

#include <string>
#include <utility>

namespace engine {

// A note the graph editor shows beside a task field.
class TooltipAttribute : public FieldAttribute {
public:
    explicit TooltipAttribute(std::string text) : tooltip(std::move(text)) {}
    std::string tooltip;
};

}  // namespace engine
