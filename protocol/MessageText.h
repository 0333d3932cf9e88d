#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The text forms of any message: Base64 of its binary form, as records travel inside the save and other
// messages, and the proto3 JSON mapping. Failures answer false (or nothing) with the reason in `error`, so the
// caller can log one line and fall back to its default.
class MessageText {
public:
    static std::string ToBase64(const google::protobuf::Message& message);
    // Replaces `message` with the record that `text` encodes; empty text is the record at its defaults.
    // On failure `message` is left cleared.
    static bool FromBase64(std::string_view text, google::protobuf::Message& message, std::string* error = nullptr);

    template <class M>
    static std::optional<M> FromBase64(std::string_view text, std::string* error = nullptr) {
        M message;
        if (!FromBase64(text, message, error)) return std::nullopt;
        return message;
    }

    // JSON with the fields' JSON names and defaults left out, for log lines.
    static std::string ToJson(const google::protobuf::Message& message);

    // Reads the proto3 JSON mapping: a field's JSON name and its schema name are both accepted, unknown
    // names and mistyped values fail, null leaves a field at its default. Stricter than the runtime alone:
    // a null inside a list or a lone value for a list fails, and objects nest at most kMaxDepth levels. The
    // error names the key path or the position. On failure `message` is left cleared.
    static bool FromJson(std::string_view text, google::protobuf::Message& message, std::string* error = nullptr);

    static constexpr int kMaxDepth = 100;
};

}  // namespace game
