#pragma once

#include "ui_holders/Mail_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

class Email;

namespace game {

// One row of the mailbox: its icon by kind, the title and the expiry; its check button opens the mail in the
// mailbox window.
class Mail_ItemSAComponent : public Mail_ItemSAComponent_Generated {
public:
    std::shared_ptr<Email> mEmail_;

    void Init(const Email& mail);
    // Ids of the game's own mails whose expiry means nothing to the player.
    static bool HidesExpiry(const std::string& id);

    static void Reflect(engine::TypeBuilder<Mail_ItemSAComponent>&) {}

private:
    void Load();
    bool wired_ = false;
};

}  // namespace game
