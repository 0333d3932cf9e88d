#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a chat message's text says. A message is plain text, or a tag, "|" and a JSON text: a gift tag alone,
// or the PvP tag with an invitation {"roomId", "costType", "costNum"}. Texts come from other players, so every
// reader here takes any bytes.
class ChatContent {
public:
    static constexpr std::string_view kLuckyGiftTag = "5qyn55qH56S85YyF";
    static constexpr std::string_view kPayMoneyGiftTag = "5rCq6YeR56S85YyF";
    static constexpr std::string_view kPvpTag = "Chat_Pvp_1v1";
    // What CheckHasSpecialContent answers for a tagged message.
    static constexpr int kSpecial = 5;

    enum class Kind { eText, eLuckyGift, ePayMoneyGift, ePvpInvite, eBadInvite };
    struct Invitation {
        std::string roomId;
        int costType = 0;  // 0 coins, 1 diamonds
        int costNum = 0;
    };
    struct Read {
        Kind kind = Kind::eText;
        std::vector<std::string> pieces;  // the text split at every "|"
        Invitation invitation;            // ePvpInvite only
    };

    static Read ReadContent(std::string_view content);
    static std::vector<std::string> Split(std::string_view content);
    // kSpecial when piece 0 is one of the three tags, else 0.
    static int CheckHasSpecialContent(std::string_view content);
    // The text with every "<" and ">" removed.
    static std::string StringFilter(std::string_view content);
    // Each equipment link between square brackets shown as the equipment's name, the brackets kept; a span that
    // is no valid link stays as written. The pattern is compiled once.
    static std::string ParseText(std::string_view str);
};

}  // namespace game
