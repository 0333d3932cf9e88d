#pragma once

#include "ui/links/ChatLinks.h"

#include <cstdint>
#include <string>

namespace game {

// A chat user's card.
struct SimpleUserInfo {
    std::string uuid;
    std::string nameStr;
    std::uint32_t iconIndex = 0;  // avatar row
    std::uint32_t sexIndex = 2;   // 0 male, 1 female, 2 not told
    std::string country;          // a flag code
    bool isAdmin = false;
};

// A chat message as the list shows it, with the text the transport delivered beside the card.
class AerixMqttMsg : public IAerixMqttMsg {
public:
    std::string topicId;
    SimpleUserInfo simpleUserInfo;
    std::int32_t mLineNum = 0;  // lines the message text needs
    std::string content;        // plain text or a tagged message, as the sender wrote it

    int lineNum() const override { return mLineNum; }
};

struct RoomInfo {
    std::string topicId;
    std::int32_t currentNum = 0;
};

struct AerixCallMeEvent {
    SimpleUserInfo simpleUserInfo;
};

struct AerixChatUtils {
    // The device's UTC time in seconds since 1970, rounded to the nearest second.
    static std::int64_t GetTimeStamp();
};

}  // namespace game
