#pragma once

#include <string>
#include <vector>

namespace testsupport {

// What a recording fake was asked, one line per call ("SaveItemData(true,false)").
using Calls = std::vector<std::string>;

inline const char* Flag(bool b) {
    return b ? "true" : "false";
}

}  // namespace testsupport
