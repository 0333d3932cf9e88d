#pragma once

#include "ui_holders/ChatDialog_NoticeSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// A notice row of the chat: its template only.
class ChatDialog_NoticeSAComponent : public ChatDialog_NoticeSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<ChatDialog_NoticeSAComponent>&) {}
};

}  // namespace game
