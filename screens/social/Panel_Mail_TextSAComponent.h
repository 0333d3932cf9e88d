#pragma once

#include "ui_holders/Panel_Mail_TextSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

class Email;

namespace game {

// A plain mail read as text; closing it (its button or a tap anywhere on the panel) deletes the mail.
class Panel_Mail_TextSAComponent : public Panel_Mail_TextSAComponent_Generated {
public:
    std::shared_ptr<Email> curShowMail_;

    void ShowMail(const Email& mail);
    void Close();

    static void Reflect(engine::TypeBuilder<Panel_Mail_TextSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
