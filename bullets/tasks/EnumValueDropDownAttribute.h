#pragma once

#include "platform/graph/DrawerAttribute.h"

#include <string>
#include <utility>

namespace game {

// The field is edited through a drop-down of the (label, value) pairs of the task's static list `fieldName`.
class EnumValueDropDownAttribute : public engine::DrawerAttribute {
public:
    explicit EnumValueDropDownAttribute(std::string list) : fieldName(std::move(list)) {}
    std::string fieldName;
};

}  // namespace game
