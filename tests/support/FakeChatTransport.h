#pragma once

#include "online/chat/IChatTransport.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A chat room on this side only: joins succeed, a sent text is recorded and echoed back under `self`'s card,
// and scripted messages go out to the receiver by Deliver (one) or Flush (all queued).
class FakeChatTransport : public game::IChatTransport {
public:
    game::SimpleUserInfo self;
    std::vector<std::string> joined;
    std::vector<std::pair<std::string, std::string>> sent;  // (topic, content)
    int leaves = 0;
    std::deque<std::shared_ptr<game::AerixMqttMsg>> script;

    bool Join(const std::string& topicId) override {
        joined.push_back(topicId);
        return true;
    }
    void Leave() override { ++leaves; }
    bool Send(const std::string& topicId, const std::string& content) override {
        sent.emplace_back(topicId, content);
        Deliver(Message(self, content));
        return true;
    }
    void SetReceiver(Receiver r) override { receiver = std::move(r); }
    bool HasReceiver() const { return static_cast<bool>(receiver); }

    void Deliver(std::shared_ptr<game::AerixMqttMsg> msg) {
        if (receiver) receiver(std::move(msg));
    }
    // Queues a message from that sender.
    void Say(const game::SimpleUserInfo& from, const std::string& content) { script.push_back(Message(from, content)); }
    void Flush() {
        while (!script.empty()) {
            auto msg = std::move(script.front());
            script.pop_front();
            Deliver(std::move(msg));
        }
    }

    static std::shared_ptr<game::AerixMqttMsg> Message(const game::SimpleUserInfo& from, const std::string& text) {
        auto msg = std::make_shared<game::AerixMqttMsg>();
        msg->simpleUserInfo = from;
        msg->content = text;
        return msg;
    }

private:
    Receiver receiver;
};

}  // namespace testsupport
