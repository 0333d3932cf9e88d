/*
 * Turns a country code into a sprite path by way of a packaged text list. ParseFlagCodes reads
 * that text, CurrentList caches the result in one function-local static, and both FlagCodes and
 * FlagSpritePath go through the cache. A code that is malformed or unlisted ends at the world
 * flag's path.
 */
#include "ui/widgets/FlagSpritePath.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kListPath = "Textures/Icon_Country/FlagCodes";
constexpr std::string_view kPrefix = "Textures/Icon_Country/Flag/";
constexpr std::string_view kSuffix = "@3x";

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Dropping '\r' here lets a list with CRLF line ends parse like one with bare '\n'.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

struct FlagList {
    std::string source;  // the list's text the codes were read from
    bool loaded = false;
    std::vector<std::string> codes;  // listed order
    // A sorted copy for the binary search in FlagSpritePath; codes must keep the listed order for
    // FlagCodes.
    std::vector<std::string> sorted;
};

// The list is read again only when the packaged text changes (another resource root in tests).
const FlagList& CurrentList() {
    static FlagList list;
    const auto asset = engine::Resources::Load<engine::TextAsset>(kListPath);
    const bool present = asset != nullptr;
    // A missing asset matches an empty source, so a missing list is parsed and warned about once,
    // not on each lookup.
    if (list.loaded && present == !list.source.empty() && (!present || asset->text() == list.source)) return list;
    list.loaded = true;
    list.source = present ? asset->text() : std::string();
    list.codes = ParseFlagCodes(list.source);
    list.sorted = list.codes;
    std::sort(list.sorted.begin(), list.sorted.end());
    if (list.codes.empty())
        engine::Log::Warningf("FlagSpritePath: the flag list {} is missing or empty; every flag is the world's",
                              kListPath);
    return list;
}

std::string PathOf(std::string_view code) {
    std::string path;
    path.reserve(kPrefix.size() + code.size() + kSuffix.size());
    path.append(kPrefix).append(code).append(kSuffix);
    return path;
}

}  // namespace

std::vector<std::string> ParseFlagCodes(std::string_view text) {
    std::vector<std::string> codes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a '\n'; the rest then becomes empty and ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.size() < 2 || line.size() > 3 || !std::all_of(line.begin(), line.end(), IsLetter)) {
            engine::Log::Warningf("FlagSpritePath: \"{}\" in the flag list is no code; skipped",
                                  line.substr(0, std::min<std::size_t>(line.size(), 16)));
            continue;
        }
        std::string code(line);
        std::transform(code.begin(), code.end(), code.begin(), Upper);
        codes.push_back(std::move(code));
    }
    return codes;
}

const std::vector<std::string>& FlagCodes() {
    return CurrentList().codes;
}

std::string FlagSpritePath(std::string_view code) {
    code = Trim(code);
    if (code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), IsLetter)) {
        // Three chars are enough because the length was checked above; key views this buffer
        // without a terminator. For example, " us" is trimmed to "us", becomes "US" and, if
        // listed, gives "Textures/Icon_Country/Flag/US@3x".
        char upper[3] = {};
        std::transform(code.begin(), code.end(), upper, Upper);
        const std::string_view key(upper, code.size());
        const auto& sorted = CurrentList().sorted;
        if (std::binary_search(sorted.begin(), sorted.end(), key, std::less<>())) return PathOf(key);
    }
    // The world flag's path is returned without looking its code up in the list.
    return PathOf(kWorldFlagCode);
}

}  // namespace game
