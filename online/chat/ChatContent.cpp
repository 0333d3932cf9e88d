/*
 * Classifies chat texts and prepares them for display. ReadContent splits a text at its bars,
 * compares the first piece with the known tags and validates the JSON of an invitation;
 * CheckHasSpecialContent makes the same tag test without splitting. ParseText works separately,
 * replacing bracketed equipment links with names. The functions keep no state apart from one
 * compiled pattern.
 */
#include "online/chat/ChatContent.h"

#include "framework/TextPattern.h"
#include "ui/widgets/EmojiText.h"
#include "ui/widgets/EquipLink.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace game {

namespace {

const TextPattern& LinkPattern() {
    // The text inside one pair of square brackets: the chat text control's own pattern, its "(?is)" as flags.
    static const TextPattern p(EmojiText::kHrefPattern.substr(5),
                               TextPattern::kCaseless | TextPattern::kDotAll | TextPattern::kUtf);
    return p;
}

// Accepts whole numbers from 0 to 2147483647; 5.0 or "5" fails. An unsigned value too large for
// long long turns negative in the conversion and is refused by the same range test.
bool IntMember(const nlohmann::json& j, const char* key, int& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    const auto v = it->get<long long>();
    if (v < 0 || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadInvitation(std::string_view json, ChatContent::Invitation& out) {
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    const auto room = j.find("roomId");
    if (room == j.end() || !room->is_string()) return false;
    // Filled locally and moved out at the end, so a failed read leaves the caller's invitation
    // unchanged.
    ChatContent::Invitation read;
    read.roomId = room->get<std::string>();
    if (!IntMember(j, "costType", read.costType) || read.costType > 1) return false;
    if (!IntMember(j, "costNum", read.costNum)) return false;
    out = std::move(read);
    return true;
}

}  // namespace

// Keeps empty pieces: "a||b" gives "a", "" and "b". Even an empty text gives one empty piece,
// which is why ReadContent may call front() unchecked.
std::vector<std::string> ChatContent::Split(std::string_view content) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = content.find('|', from);
        pieces.emplace_back(content.substr(from, bar == std::string_view::npos ? bar : bar - from));
        if (bar == std::string_view::npos) return pieces;
        from = bar + 1;
    }
}

ChatContent::Read ChatContent::ReadContent(std::string_view content) {
    Read r;
    r.pieces = Split(content);
    const std::string& head = r.pieces.front();
    if (head == kLuckyGiftTag) {
        r.kind = Kind::eLuckyGift;
    } else if (head == kPayMoneyGiftTag) {
        r.kind = Kind::ePayMoneyGift;
    } else if (head == kPvpTag) {
        // Piece 1 ends at the next bar, so a room name containing "|" cuts the JSON short and
        // yields eBadInvite.
        r.kind = r.pieces.size() > 1 && ReadInvitation(r.pieces[1], r.invitation) ? Kind::ePvpInvite : Kind::eBadInvite;
    }
    return r;
}

int ChatContent::CheckHasSpecialContent(std::string_view content) {
    const std::string_view head = content.substr(0, content.find('|'));
    return head == kLuckyGiftTag || head == kPayMoneyGiftTag || head == kPvpTag ? kSpecial : 0;
}

std::string ChatContent::StringFilter(std::string_view content) {
    std::string out;
    out.reserve(content.size());
    for (const char c : content)
        if (c != '<' && c != '>') out.push_back(c);
    return out;
}

std::string ChatContent::ParseText(std::string_view str) {
    if (str.empty()) return {};
    const TextPattern& pattern = LinkPattern();
    std::string out;
    std::size_t copied = 0;
    std::pair<std::size_t, std::size_t> m;
    for (std::size_t at = 0; at <= str.size() && pattern.Find(str, at, m);) {
        // Only the matched span is replaced, so the same JSON elsewhere in the text stays as written.
        if (const auto equipment = EquipLink::GetEquipByJson(str.substr(m.first, m.second - m.first))) {
            if (out.empty()) out.reserve(str.size());
            // For a link at bytes 4 to 54, bytes 0 to 3 are copied, the name is added and copying
            // resumes at 54.
            out.append(str, copied, m.first - copied);
            out += equipment->GetName();
            copied = m.second;
        }
        // An empty match must still advance by one, or the loop would find it forever.
        at = m.second > m.first ? m.second : m.first + 1;
    }
    if (copied == 0) return std::string(str);
    out.append(str, copied, std::string_view::npos);
    return out;
}

}  // namespace game
