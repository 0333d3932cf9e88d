#pragma once

#include "platform/engine/TypeRegistry.h"

#include <string>
#include <utility>

namespace engine {

// The label the graph editor shows for a task field.
class NameAttribute : public FieldAttribute {
public:
    explicit NameAttribute(std::string label) : name(std::move(label)) {}
    std::string name;
};

}  // namespace engine
