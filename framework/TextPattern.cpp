/*
 * Wraps PCRE2: the constructor compiles the pattern once and allocates one match block, which
 * every later search reuses. Find is the basic step, FindAll repeats it along the subject, and
 * MatchAll copies the ranges found into strings. MatchWhole runs its own anchored match and reads
 * named groups. A pattern that failed to compile leaves the match block null, and the searches
 * then report no match.
 */
#include "framework/TextPattern.h"

#include "platform/engine/Log.h"

// Must come before the include: pcre2.h uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace game {

// Owns both PCRE2 handles; the free functions accept null, so a half-built pattern is destroyed
// normally.
struct TextPattern::Impl {
    pcre2_code* code = nullptr;
    pcre2_match_data* match = nullptr;
    ~Impl() {
        pcre2_match_data_free(match);
        pcre2_code_free(code);
    }
};

TextPattern::TextPattern(std::string_view pattern, unsigned flags) : impl_(std::make_unique<Impl>()) {
    uint32_t options = 0;
    if (flags & kCaseless) options |= PCRE2_CASELESS;
    if (flags & kDotAll) options |= PCRE2_DOTALL;
    // Invalid UTF-8 in a subject is then an error of that match, not undefined behaviour.
    if (flags & kUtf) options |= PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (flags & kUcp) options |= PCRE2_UCP;
    utf_ = (flags & kUtf) != 0;
    int error = 0;
    PCRE2_SIZE offset = 0;
    impl_->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &offset, nullptr);
    // Sized from the pattern, so the block has room for every capture group.
    if (impl_->code) impl_->match = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    if (!impl_->match) engine::Log::Error("TextPattern: \"" + std::string(pattern) + "\" did not compile");
}

TextPattern::~TextPattern() = default;

bool TextPattern::valid() const {
    return impl_->match != nullptr;
}

bool TextPattern::Find(std::string_view subject, std::size_t start, std::pair<std::size_t, std::size_t>& match) const {
    // A start equal to the size is allowed, since an empty match can sit at the very end.
    if (!impl_->match || start > subject.size()) return false;
    // The whole subject is passed with an offset, not a cut-off tail, so look-behind and anchors
    // still see the text before start.
    const int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, 0,
                               impl_->match, nullptr);
    if (rc < 0) return false;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(impl_->match);
    match = {ov[0], ov[1]};
    return true;
}

std::vector<std::pair<std::size_t, std::size_t>> TextPattern::FindAll(std::string_view subject) const {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::pair<std::size_t, std::size_t> m;
    std::size_t start = 0;
    // For "a*" on "baa" this yields {0,0}, {1,3} and {3,3}; start then becomes 4, past the size,
    // and Find ends the loop.
    while (Find(subject, start, m)) {
        out.push_back(m);
        if (m.second > m.first) {
            start = m.second;
            continue;
        }
        // Step over one character (a whole UTF-8 sequence in UTF mode).
        start = m.second + 1;
        while (utf_ && start < subject.size() && (static_cast<unsigned char>(subject[start]) & 0xC0) == 0x80) ++start;
    }
    return out;
}

bool TextPattern::MatchWhole(std::string_view subject, std::initializer_list<std::string_view> names,
                             std::vector<std::string_view>& groups) const {
    if (!impl_->match) return false;
    // Anchoring both ends makes the matcher backtrack until an alternative covers the whole
    // subject, which checking the length of an ordinary match would not do.
    const int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                               PCRE2_ANCHORED | PCRE2_ENDANCHORED, impl_->match, nullptr);
    if (rc < 0) return false;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(impl_->match);
    const auto pairs = static_cast<int>(pcre2_get_ovector_count(impl_->match));
    groups.clear();
    for (const std::string_view name : names) {
        // The lookup needs a null-terminated name, which a string_view does not promise.
        const std::string key(name);
        const int n = pcre2_substring_number_from_name(impl_->code, reinterpret_cast<PCRE2_SPTR>(key.c_str()));
        // A name not in the pattern gives a negative n. rc is one more than the highest group that
        // was set, so with only group 1 of 2 set rc is 2 and group 2 is refused; a skipped lower
        // group is marked PCRE2_UNSET instead.
        const bool set = n > 0 && n < pairs && n < rc && ov[2 * n] != PCRE2_UNSET;
        // The groups are views into the subject, so its text must outlive them.
        groups.push_back(set ? subject.substr(ov[2 * n], ov[2 * n + 1] - ov[2 * n]) : std::string_view());
    }
    return true;
}

std::vector<std::string> TextPattern::MatchAll(std::string_view subject) const {
    std::vector<std::string> out;
    for (const auto& [a, b] : FindAll(subject)) out.emplace_back(subject.substr(a, b - a));
    return out;
}

}  // namespace game
