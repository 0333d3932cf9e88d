#include "protocol/BitString.h"

namespace game {

std::string BitString::Write(const std::vector<bool>& flags) {
    std::string text;
    text.reserve(flags.size());
    for (bool flag : flags) text.push_back(flag ? '1' : '0');
    return text;
}

std::vector<bool> BitString::Read(std::string_view text) {
    std::vector<bool> flags;
    flags.reserve(text.size());
    for (char c : text) flags.push_back(c == '1');
    return flags;
}

}  // namespace game
