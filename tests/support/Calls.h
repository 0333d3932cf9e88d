#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// What a recording fake was asked, one line per call ("SaveItemData(true,false)").
using Calls = std::vector<std::string>;

inline bool Has(const Calls& calls, const std::string& line) {
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

inline const char* Flag(bool b) {
    return b ? "true" : "false";
}

}  // namespace testsupport
