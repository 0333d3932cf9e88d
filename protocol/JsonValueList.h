#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Number lists carried as text inside the user-data record: compact JSON, an array of objects whose one key
// "value" holds the number's decimal text, e.g. [{"value":"5"},{"value":"9"}].
class JsonValueList {
public:
    // Purchase amounts, written as the shortest text of the 32-bit number ("5", not "5.0").
    static std::string WriteAmounts(const std::vector<float>& amounts);
    // Days as milliseconds.
    static std::string WriteDays(const std::vector<std::uint64_t>& days);

    // Elements that are not an object with a "value" string are skipped; a value that does not parse counts
    // as 0, and only amounts above 0 (days other than 0) are kept, in array order. Text that is not a JSON
    // array answers nothing, with the reason in `error`.
    static std::optional<std::vector<float>> ReadAmounts(std::string_view text, std::string* error = nullptr);
    static std::optional<std::vector<std::uint64_t>> ReadDays(std::string_view text, std::string* error = nullptr);
};

}  // namespace game
