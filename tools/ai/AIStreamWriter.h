#pragma once

#include <optional>
#include <string>

namespace game {

class AIDataStruct;

// Writes the AI record in the library's big-endian stream form: the one writer of that form, used by the
// packing tool. Values are read from their texts by the kinds of their id, as the record loader reads them.
class AIStreamWriter {
public:
    // Nothing, with the reason in `error`, when the record cannot be written: an id without a type entry
    // (its parameters would have no length), a count or short value past the 16-bit range.
    static std::optional<std::string> Write(const AIDataStruct& record, std::string& error);
};

}  // namespace game
