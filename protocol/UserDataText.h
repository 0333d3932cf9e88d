#pragma once

#include "protocol/Game.pb.h"

#include <string>
#include <string_view>

namespace game {

// The text form of the user-data record inside the player snapshot: "UD1" followed by standard Base64 of the
// record's binary form. "UD1" alone is a record with every field at its default.
class UserDataText {
public:
    static constexpr std::string_view kPrefix = "UD1";

    enum class ReadResult {
        Ignored,  // empty or without the prefix: not a user-data text, nothing is to be applied
        Read,     // `record` holds the record to apply
        Failed,   // the text after the prefix is not Base64 of a record; `error` says why
    };

    static std::string Write(const UD& record);
    static ReadResult Read(std::string_view text, UD& record, std::string* error = nullptr);
};

}  // namespace game
