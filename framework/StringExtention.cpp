/*
 * String helpers that join pieces, test for identifier-like ASCII text and cut a bare file name
 * out of a path.
 */
#include "framework/StringExtention.h"

#include <algorithm>

namespace game {

std::string StringExtention::Combine(std::initializer_list<std::string_view> contents) {
    std::string out;
    for (std::string_view c : contents) out += c;
    return out;
}

bool StringExtention::IsStringOnlyContainEnglishNumber(std::string_view content) {
    // The empty test is needed because all_of is true for an empty range.
    return !content.empty() && std::all_of(content.begin(), content.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string StringExtention::GetFileNamePath(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) return {};
    std::string name = p.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    // Only the last extension goes: "a/b.tar.gz" gives "b.tar", and "a/.txt" gives an empty
    // string.
    return name.substr(0, dot);
}

}  // namespace game
