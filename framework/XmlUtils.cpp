/*
 * Reads attributes out of XML text with a position that the caller passes in and gets back moved.
 * Scan is the common core: the value readers differ only in returning the text, its hash or its
 * length. ParseAttributes alternates whitespace skipping with these readers and records values as
 * offsets, without copying them.
 */
#include "framework/XmlUtils.h"

#include "framework/MathExtensions.h"

namespace game {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Returns where the scan began and leaves `i` on the stopping character, which is not consumed, or
// at the end of the text. A caller with a single terminator passes it twice.
int Scan(std::string_view str, int& i, char endChar, char endChar2, bool stopOnSpace) {
    int start = i;
    int size = static_cast<int>(str.size());
    while (i < size) {
        char c = str[static_cast<std::size_t>(i)];
        if (c == endChar || c == endChar2 || (stopOnSpace && IsSpace(c))) break;
        ++i;
    }
    return start;
}

}  // namespace

void XmlUtils::SkipWhitespace(std::string_view str, int& i) {
    int size = static_cast<int>(str.size());
    while (i < size) {
        char c = str[static_cast<std::size_t>(i)];
        if (IsSpace(c)) {
            ++i;
        } else if (c == '<' && size - i > 4 && str.substr(static_cast<std::size_t>(i), 4) == "<!--") {
            std::size_t end = str.find("--", static_cast<std::size_t>(i) + 4);
            // The +3 steps over "-->": in "<!--a-->b" the dashes are found at 5 and `i` becomes 8,
            // at b. An unclosed comment runs to the end.
            i = end == std::string_view::npos ? size : std::min(size, static_cast<int>(end) + 3);
        } else {
            return;
        }
    }
}

std::string XmlUtils::GetValue(std::string_view str, int& i, char endChar, char endChar2, bool stopOnSpace) {
    int start = Scan(str, i, endChar, endChar2, stopOnSpace);
    return std::string(str.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
}

int32_t XmlUtils::GetHashedValue(std::string_view str, int& i, char endChar, char endChar2, bool stopOnSpace) {
    return MathExtensions::GetStableHashCode(GetValue(str, i, endChar, endChar2, stopOnSpace));
}

int XmlUtils::SkipValue(std::string_view str, int& i, char endChar, char endChar2, bool stopOnSpace) {
    const int start = Scan(str, i, endChar, endChar2, stopOnSpace);  // moves i: read it only after the scan
    return i - start;
}

bool XmlUtils::ParseAttributes(std::string_view str, int& i, std::vector<XmlAttribute>& list, char endChar,
                               char endChar2, bool useHashesForNames, std::string* error) {
    // Earlier results are dropped, so one list can be reused from tag to tag.
    list.clear();
    int size = static_cast<int>(str.size());
    while (i < size) {
        SkipWhitespace(str, i);
        if (i >= size) break;
        char c = str[static_cast<std::size_t>(i)];
        // The end character stays unread; the caller has to step over it.
        if (c == endChar || c == endChar2) break;
        // For id="ab" n='2'> the values are start 4, length 2 and start 11, length 1, and `i` ends
        // at 13, on the closing bracket.
        XmlAttribute attr;
        std::string name = GetValue(str, i, '=', '=', true);
        if (useHashesForNames)
            attr.NameHash = MathExtensions::GetStableHashCode(name);
        else
            attr.Name = name;
        SkipWhitespace(str, i);
        if (i < size && str[static_cast<std::size_t>(i)] == '=') ++i;
        SkipWhitespace(str, i);
        // Zero stands for the end of the text, so a name with nothing after it takes the error
        // path below.
        char quote = i < size ? str[static_cast<std::size_t>(i)] : '\0';
        if (quote != '"' && quote != '\'') {
            if (error) *error = "Unexpected token after " + name;
            return false;
        }
        ++i;
        attr.ValueStart = i;
        attr.ValueLength = SkipValue(str, i, quote, quote, false);
        if (i < size) ++i;
        list.push_back(std::move(attr));
    }
    return true;
}

}  // namespace game
