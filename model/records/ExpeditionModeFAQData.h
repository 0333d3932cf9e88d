#pragma once

#include <string>

namespace game {

// One quiz question of the expedition (a row of the second container's table 68).
struct ExpeditionModeFAQData {
    std::string mQuestion_;
    bool mAnswer_ = false;
};

}  // namespace game
