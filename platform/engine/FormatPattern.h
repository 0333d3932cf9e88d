#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Walks a custom date or span pattern: runs of one character go to `field(letter, count)`, quoted text, \x
// escapes and the character after a lone % go to `literal(text)` / `field(letter, 1)`. Each callback answers
// false to reject the pattern; an unclosed quote or a trailing \ rejects it too.
template <class Field, class Literal>
bool WalkFormatPattern(std::string_view p, Field field, Literal literal) {
    std::size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        if (c == '\'' || c == '"') {
            std::size_t close = p.find(c, i + 1);
            if (close == std::string_view::npos || !literal(p.substr(i + 1, close - i - 1))) return false;
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= p.size() || !literal(p.substr(i + 1, 1))) return false;
            i += 2;
        } else if (c == '%' && i + 1 < p.size() && p[i + 1] != '%') {
            if (!field(p[i + 1], 1)) return false;
            i += 2;
        } else {
            std::size_t end = i;
            while (end < p.size() && p[end] == c) ++end;
            if (!field(c, static_cast<int>(end - i))) return false;
            i = end;
        }
    }
    return true;
}

}  // namespace engine
