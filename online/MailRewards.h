#pragma once

#include "controller/GameManager.h"

#include <string>
#include <vector>

namespace game {

// The mail claim the controller's GetMailRewards answers with. Each mail of the ids still in the inbox is
// deleted with its id's bookkeeping (a month-card day, a movie-ticket day, a deleted server mail's id), then its
// rewards are stored and the save written, all in one call and before the items-obtained dialog shows them: a
// repeated claim finds no mail, and a game killed after the call has both the mark and the items.
class MailRewards {
public:
    static constexpr const char* kReason = "gem_Mail";

    // Null when none of the ids is in the inbox; otherwise the items granted, in mail order (none for plain mails).
    static GameManager::MailRewards Claim(GameManager& gm, const std::vector<std::string>& ids);
};

}  // namespace game
