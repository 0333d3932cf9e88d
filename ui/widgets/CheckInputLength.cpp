/*
 * Shortens an input field's text so that its weighted length stays within a limit. Check reads the
 * field, GetSplitName picks the rule, and the rule hands Cut a function that weighs one UTF-16
 * unit as 1 or 2. Cut adds the weights from the start and keeps the longest prefix that fits,
 * without splitting a surrogate pair. The result is then written back to the field.
 */
#include "ui/widgets/CheckInputLength.h"

#include "platform/engine/Log.h"
#include "platform/engine/Utf16.h"

#include <algorithm>
#include <bitset>

namespace game {

namespace {

// Marks the first half of a surrogate pair, which needs the unit after it to form a character.
bool HighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

std::string Utf8Of(char16_t unit) {
    return engine::Utf16::ToUtf8(std::u16string_view(&unit, 1));
}

}  // namespace

void CheckInputLength::Awake() {
    // The field's own limit replaces the configured one, which stays in use only when no field is
    // assigned.
    if (input) CHARACTER_LIMIT = input->characterLimit();
}

void CheckInputLength::Check() {
    if (input) input->SetText(GetSplitName(static_cast<int>(m_SplitType)));
}

std::string CheckInputLength::GetSplitName(int checkType) const {
    const std::string text = input ? input->text() : std::string();
    const int length = engine::Utf16::Length(text);
    // Every unit weighs at least 1, so limit + 1 units are enough to pass the limit and the rest
    // need not be examined.
    const std::string temp = engine::Utf16::Substring(text, 0, std::min(length, CHARACTER_LIMIT + 1));
    switch (static_cast<SplitType>(checkType)) {
        case SplitType::ASCII:
            return SplitNameByASCII(temp);
        case SplitType::GB:
            return SplitNameByGB(temp);
        case SplitType::Unicode:
            return SplitNameByUnicode(temp);
        case SplitType::UTF8:
            return SplitNameByUTF8(temp);
        default:
            return {};
    }
}

template <class Weight>
std::string CheckInputLength::Cut(const std::string& temp, Weight&& weight) const {
    const std::u16string units = engine::Utf16::ToUtf16(temp);
    int sum = 0;
    std::size_t end = 0;
    for (; end < units.size(); ++end) {
        sum += weight(units[end]);
        // The loop stops before end moves past the unit that went over. With limit 5 and weights
        // 2, 2, 2 the sums are 2, 4, 6, so two units remain; a sum equal to the limit is kept.
        if (sum > CHARACTER_LIMIT) break;
    }
    // A cut between the halves of a pair would leave half a character.
    if (end < units.size() && end > 0 && HighSurrogate(units[end - 1])) --end;
    return engine::Utf16::ToUtf8(std::u16string_view(units).substr(0, end));
}

std::string CheckInputLength::SplitNameByASCII(const std::string& temp) const {
    // Outside ASCII a character encodes as "?", so a question mark itself weighs 2 as well.
    return Cut(temp, [](char16_t c) { return c >= 0x80 || c == u'?' ? 2 : 1; });
}

std::string CheckInputLength::SplitNameByGB(const std::string& temp) const {
    // The platform's default text encoding is UTF-8.
    return Cut(temp, [](char16_t c) { return Utf8Of(c).size() > 1 ? 2 : 1; });
}

std::string CheckInputLength::SplitNameByUnicode(const std::string& temp) const {
    // The boundary is 0x100, so "é" (0xE9) weighs 1 here but 2 under the ASCII and GB rules.
    return Cut(temp, [](char16_t c) { return c >= 0x100 ? 2 : 1; });
}

std::string CheckInputLength::SplitNameByUTF8(const std::string& temp) const {
    // Weighs as the GB rule does, and also logs the bits and byte count of each unit that Cut
    // examines.
    return Cut(temp, [&temp](char16_t c) {
        const std::string bytes = Utf8Of(c);
        std::string line = "[" + temp + "]";
        for (unsigned char b : bytes) line += std::bitset<8>(b).to_string() + "  ";
        engine::Log::Debug(line);
        engine::Log::Debug("字节数=" + std::to_string(bytes.size()));
        return bytes.size() > 1 ? 2 : 1;
    });
}

void CheckInputLength::Reflect(engine::TypeBuilder<CheckInputLength>& t) {
    t.Field("input", &CheckInputLength::input);
    t.Field("CHARACTER_LIMIT", &CheckInputLength::CHARACTER_LIMIT);
    t.Field("m_SplitType", &CheckInputLength::m_SplitType);
}

ENGINE_REGISTER_TYPE(CheckInputLength);

}  // namespace game
