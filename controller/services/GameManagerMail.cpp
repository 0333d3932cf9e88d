/*
 * Passes a claim for one or several mails to the installed `MailRewardsClaim` hook and hands the
 * rewards to the caller's callback before returning.
 */
#include "controller/GameManager.h"
#include "platform/engine/Log.h"

namespace game {

void GameManager::GetMailRewards(const std::string& id, const MailRewardsAnswer& answer, bool wait) {
    GetMailRewards(std::vector<std::string>{id}, answer, wait);
}

void GameManager::GetMailRewards(const std::vector<std::string>& ids, const MailRewardsAnswer& answer, bool wait) {
    (void)wait;
    MailRewards rewards;
    if (MailRewardsClaim) {
        rewards = MailRewardsClaim(*this, ids);
    } else {
        engine::Log::Warning("GetMailRewards: no mail claim is installed; nothing is claimed");
    }
    // Without a hook the callback still runs, with default-built rewards.
    if (answer) answer(rewards);
}

}  // namespace game
