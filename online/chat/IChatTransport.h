#pragma once

#include "online/chat/AerixChatModels.h"
#include "ui/links/Link.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The chat's message service: a room joined by its topic, texts sent to it, and the room's messages (the
// sender's card with the text) handed to the receiver on the main thread. There is none in this build: the null
// form joins nothing, sends nothing and delivers nothing.
class IChatTransport {
public:
    using Receiver = std::function<void(std::shared_ptr<AerixMqttMsg> msg)>;

    virtual ~IChatTransport() = default;
    // False when there is no service.
    virtual bool Join(const std::string& topicId) { return (void)topicId, false; }
    virtual void Leave() {}
    // False when nothing was sent; a sent text comes back to the receiver like any other.
    virtual bool Send(const std::string& topicId, const std::string& content) {
        return (void)topicId, (void)content, false;
    }
    // Replaces the receiver (null: messages are dropped).
    virtual void SetReceiver(Receiver receiver) { (void)receiver; }
};

inline IChatTransport& ChatTransport() {
    return Link<IChatTransport>::Get();
}

}  // namespace game
