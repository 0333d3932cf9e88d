#pragma once

#include "framework/Format.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

struct StringExtention {
    template <class... A>
    static std::string Format(std::string_view s, const A&... contents) {
        return game::Format(s, contents...);
    }
    static std::string Combine(std::initializer_list<std::string_view> contents);
    // One or more ASCII letters, digits or underscores.
    static bool IsStringOnlyContainEnglishNumber(std::string_view content);
    // The file name without its last extension ("\" read as "/"); "" without a "/" or without a ".".
    static std::string GetFileNamePath(std::string_view path);
};

// The same helpers under their second name.
using StringTools = StringExtention;

}  // namespace game
