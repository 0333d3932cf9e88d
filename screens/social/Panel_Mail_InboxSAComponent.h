#pragma once

#include "ui_holders/Panel_Mail_InboxSAComponent_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

namespace game {

// The mailbox list: one row per mail (the game's own first, then the server's), rebuilt on
// RefreshGroups::kRefreshMailList; claim-all takes every mail with an attachment in one claim.
class Panel_Mail_InboxSAComponent : public Panel_Mail_InboxSAComponent_Generated {
public:
    // Where the rows are made: the row template's first parent.
    engine::Ref<engine::Transform> root;

    void InitScrollView();
    void GetAllMailRewards();
    void DeleteAllEmails() {}

    static void Reflect(engine::TypeBuilder<Panel_Mail_InboxSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
