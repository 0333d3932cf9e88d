#pragma once

#include <vector>

namespace game {

// The values of one row link; their meaning belongs to the reading code.
struct LinkValueContainer {
    std::vector<int> valueList;

    bool operator==(const LinkValueContainer&) const = default;
};

}  // namespace game
