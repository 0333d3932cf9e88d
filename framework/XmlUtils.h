#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One attribute found by XmlUtils::ParseAttributes; positions are byte offsets into the scanned text.
struct XmlAttribute {
    std::optional<std::string> Name;  // none when names are hashed
    int32_t NameHash = 0;             // 0 when names are kept as text
    int ValueStart = 0;
    int ValueLength = 0;
};

// The scanner of a minimal XML attribute reader; every operation advances the shared position `i`.
struct XmlUtils {
    static void SkipWhitespace(std::string_view str, int& i);
    static std::string GetValue(std::string_view str, int& i, char endChar, char endChar2, bool stopOnSpace);
    static int32_t GetHashedValue(std::string_view str, int& i, char endChar, char endChar2, bool stopOnSpace);
    static int SkipValue(std::string_view str, int& i, char endChar, char endChar2, bool stopOnSpace);
    // False (with `error` set to "Unexpected token after <name>") when a value is not quoted.
    static bool ParseAttributes(std::string_view str, int& i, std::vector<XmlAttribute>& list, char endChar,
                                char endChar2, bool useHashesForNames, std::string* error = nullptr);
};

}  // namespace game
