/*
 * Puts a fixed prefix before a record's Base64 and uses it on reading to tell unrelated text from
 * damaged text.
 */
#include "protocol/UserDataText.h"

#include "protocol/MessageText.h"

namespace game {

std::string UserDataText::Write(const UD& record) {
    return std::string(kPrefix) + MessageText::ToBase64(record);
}

UserDataText::ReadResult UserDataText::Read(std::string_view text, UD& record, std::string* error) {
    // Comes first so that ignored text leaves no old fields behind either.
    record.Clear();
    if (text.substr(0, kPrefix.size()) != kPrefix) return ReadResult::Ignored;
    text.remove_prefix(kPrefix.size());
    return MessageText::FromBase64(text, record, error) ? ReadResult::Read : ReadResult::Failed;
}

}  // namespace game
