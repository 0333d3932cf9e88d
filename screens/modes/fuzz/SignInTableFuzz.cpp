// The sign-in table's links (as the data container hands them over) and the week's stored picks, from any bytes:
// the chests stay within the claim bits and the days, every weekday gets one of its own candidates, and the first
// stored pick of a weekday of several candidates is a valid one.
#include "screens/modes/SignInWeek.h"
#include "tests/support/FuzzTarget.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace {

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool Empty() const { return at >= size; }
    int Next() { return at < size ? static_cast<std::int8_t>(data[at++]) : 0; }
};

std::vector<game::signin::Link> Links(Bytes& in) {
    std::vector<game::signin::Link> links(static_cast<std::size_t>(in.Next() & 31));
    for (auto& l : links) {
        l.table = in.Next();
        l.row = in.Next();
        l.values.resize(static_cast<std::size_t>(in.Next() & 7));
        for (int& v : l.values) v = in.Next();
    }
    return links;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::signin;
    Bytes in{data, size};
    const std::vector<Link> newcomer = Links(in);
    const std::vector<Link> normal = Links(in);
    const Table table = TableOf(newcomer, normal);
    for (const Chests* chests : {&table.newcomer, &table.normal}) {
        FUZZ_CHECK(chests->size() <= 31);
        for (const auto& [days, reward] : *chests) FUZZ_CHECK(days >= 1 && days <= kMaxSignedDays);
    }
    std::vector<int> picks(static_cast<std::size_t>(in.Next() & 15));
    for (int& p : picks) p = in.Next();
    std::map<int, Reward> week;
    ResolveWeek(table, picks, week, [&in](int) { return in.Next(); });
    for (const auto& [weekday, options] : table.candidates) {
        FUZZ_CHECK(!options.empty() && options.size() <= kMaxCandidates);
        FUZZ_CHECK(week.count(weekday) == 1);
        bool own = false;
        for (const Reward& r : options) own = own || r == week.at(weekday);
        FUZZ_CHECK(own);
        // The first stored pick of a weekday of several candidates is the one that counts: it must be valid.
        if (options.size() > 1) {
            const int day = weekday;  // a lambda may not capture a structured binding here
            const auto first = std::find_if(picks.begin(), picks.end(), [day](int p) { return p / 10 == day; });
            FUZZ_CHECK(first != picks.end());
            FUZZ_CHECK(*first % 10 >= 0 && *first % 10 < static_cast<int>(options.size()));
        }
    }
    return 0;
}
