#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON from outside the program (packaged files, saves, device messages), read without exceptions and with
// bounded nesting. The library's parser is iterative, but what walks a document afterwards (copies, dumps,
// field readers, tree builders) recurses once per level, so a small file nested thousands deep would
// exhaust the stack.
class JsonText {
public:
    static constexpr int kMaxDepth = 100;

    // The document, or nothing with `error` saying why: the library's message for text that is not JSON
    // (it names the position), or "nested deeper than N levels".
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, std::string* error, int maxDepth = kMaxDepth) {
        try {
            Json doc = Json::parse(text.begin(), text.end());
            if (DeeperThan(doc, maxDepth)) {
                if (error) *error = TooDeep(maxDepth);
                return std::nullopt;
            }
            return doc;
        } catch (const nlohmann::json::exception& e) {
            if (error) *error = Reason(e);
            return std::nullopt;
        }
    }

    // Arrays and objects nested more than `maxDepth` levels (the top level is level 1); looks no deeper.
    template <class Json>
    static bool DeeperThan(const Json& value, int maxDepth) {
        if (!value.is_structured()) return false;
        if (maxDepth <= 0) return true;
        for (const Json& child : value)
            if (DeeperThan(child, maxDepth - 1)) return true;
        return false;
    }

    static std::string TooDeep(int maxDepth) { return "nested deeper than " + std::to_string(maxDepth) + " levels"; }
    // The library's message without its "[json.exception.<kind>.<id>] " tag.
    static std::string Reason(const std::exception& e) {
        std::string what = e.what();
        const std::size_t tag = what.find("] ");
        return what.starts_with("[json.exception.") && tag != std::string::npos ? what.substr(tag + 2) : what;
    }
};

}  // namespace engine
