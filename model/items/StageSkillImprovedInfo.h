#pragma once

#include <string>

namespace game {

// The improved version of a stage skill, from columns 10 to 13 of its table-15 row.
struct StageSkillImprovedInfo {
    std::string mImprovedVersionName;
    std::string mImprovedDesc;
    int mImprovedBaseVal = 0;
    int mImprovedUnlockStage = 0;
};

}  // namespace game
