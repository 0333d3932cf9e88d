#pragma once

#include "online/chat/AerixChatModels.h"
#include "ui/links/Link.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The chat's message service: a room joined by its topic, texts sent to it, and the room's messages (the
// sender's card with the text) handed to the receiver on the main thread.
class IChatTransport {
public:
    using Receiver = std::function<void(std::shared_ptr<AerixMqttMsg> msg)>;

    virtual ~IChatTransport() = default;
    // False when there is no service.
    virtual bool Join(const std::string& topicId) = 0;
    virtual void Leave() = 0;
    // False when nothing was sent; a sent text comes back to the receiver like any other.
    virtual bool Send(const std::string& topicId, const std::string& content) = 0;
    // Replaces the receiver (null: messages are dropped).
    virtual void SetReceiver(Receiver receiver) = 0;
};

// The transport the game runs: this system has no chat service, so nothing is joined, sent or delivered. It is the
// link's answer while nothing else is bound (a test binds its own room).
class NoChatTransport final : public IChatTransport {
public:
    bool Join(const std::string&) override { return false; }
    void Leave() override {}
    bool Send(const std::string&, const std::string&) override { return false; }
    void SetReceiver(Receiver) override {}
};

template <>
inline IChatTransport* Link<IChatTransport>::Null() {
    static NoChatTransport none;
    return &none;
}

inline IChatTransport& ChatTransport() {
    return Link<IChatTransport>::Get();
}

}  // namespace game
