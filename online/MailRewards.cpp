#include "online/MailRewards.h"

#include "online/BackEnd.h"
#include "persistence/config/Mailbox.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

#include <algorithm>

namespace game {

GameManager::MailRewards MailRewards::Claim(GameManager& gm, const std::vector<std::string>& ids) {
    // Copies: the inbox list is rebuilt by the deletion below.
    std::vector<Email> claimed;
    for (const Email& mail : Mailbox::Emails()) {
        const bool asked = std::find(ids.begin(), ids.end(), mail.id()) != ids.end();
        const bool taken =
            std::any_of(claimed.begin(), claimed.end(), [&mail](const Email& e) { return e.id() == mail.id(); });
        if (asked && !taken) claimed.push_back(mail);
    }
    if (claimed.empty()) {
        engine::Log::Infof("GetMailRewards: none of {} id(s) is in the inbox; nothing is claimed", ids.size());
        return nullptr;
    }
    BackEnd::ItemList rewards;
    for (const Email& mail : claimed)
        for (auto& item : BackEnd::ConvertFrom(mail.rewards())) rewards.push_back(std::move(item));
    Mailbox::DeleteEmails(claimed, true);
    if (rewards.empty()) return std::make_shared<BackEnd::ItemList>();
    // Stores, bumps the sync version and writes the save (the deletion's marks with it), then opens the dialog.
    return std::make_shared<BackEnd::ItemList>(gm.GrantItems(rewards, kReason, true));
}

}  // namespace game
