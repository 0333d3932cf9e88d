#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A compiled regular expression over UTF-8 text (PCRE2, so look-behind works), for the patterns the game's
// texts are parsed with. Matches are byte ranges [first, second) of the subject.
class TextPattern {
public:
    // kUcp: \d, \s, \w and the POSIX classes take their Unicode meaning (with kUtf), as the store's price texts
    // need (a no-break space is a space).
    enum Flags : unsigned { kNone = 0, kCaseless = 1, kDotAll = 2, kUtf = 4, kUcp = 8 };

    explicit TextPattern(std::string_view pattern, unsigned flags = kNone);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    bool valid() const;
    // The first match at or after byte `start`.
    bool Find(std::string_view subject, std::size_t start, std::pair<std::size_t, std::size_t>& match) const;
    // Every match, left to right; an empty match steps one character on.
    std::vector<std::pair<std::size_t, std::size_t>> FindAll(std::string_view subject) const;
    std::vector<std::string> MatchAll(std::string_view subject) const;
    // The pattern matches the whole subject; `groups` receives the text of each named group, in the order of
    // `names` (empty for a group that took no part). False, with `groups` untouched, otherwise.
    bool MatchWhole(std::string_view subject, std::initializer_list<std::string_view> names,
                    std::vector<std::string_view>& groups) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool utf_ = false;
};

}  // namespace game
