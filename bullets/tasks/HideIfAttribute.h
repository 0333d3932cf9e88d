#pragma once

#include "platform/graph/DrawerAttribute.h"

#include <string>
#include <utility>

namespace game {

// The field is hidden while the task's method `checkName`, given the value of the field `fieldName`, answers true.
class HideIfAttribute : public engine::DrawerAttribute {
public:
    HideIfAttribute(std::string field, std::string check) : fieldName(std::move(field)), checkName(std::move(check)) {}
    std::string fieldName;
    std::string checkName;
};

}  // namespace game
