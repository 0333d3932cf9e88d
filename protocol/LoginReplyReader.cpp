/*
 * Parses the login reply through MessageText::FromJson and hands it over only if it also carries
 * sync data; otherwise it answers null and prefixes the reason with the resource path.
 */
#include "protocol/LoginReplyReader.h"

#include "protocol/MessageText.h"

namespace game {

std::unique_ptr<RespLogin> LoginReplyReader::Read(std::string_view text, std::string* error) {
    auto reply = std::make_unique<RespLogin>();
    std::string reason;
    if (!MessageText::FromJson(text, *reply, &reason)) {
        if (error) *error = std::string(kResourcePath) + ": " + reason;
        return nullptr;
    }
    if (!reply->has_syncdata()) {
        if (error) *error = std::string(kResourcePath) + ": no \"syncdata\" object";
        return nullptr;
    }
    return reply;
}

}  // namespace game
