/*
 * Sends the month-card and VIP mail calls to VipMails, which needs a game manager to work on. Each
 * member goes through WithGM, so the check for a live manager is made in one place.
 */
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/VipMails.h"
#include "screens/wiring/SaveNeighboursForwarder.h"

namespace game {
namespace {

template <class F>
void WithGM(F&& f) {
    // With no live manager the callback is never run and the request is dropped, not queued;
    // otherwise the callback gets a reference and needs no null check.
    if (GameManager* gm = LiveGameManager()) f(*gm);
}

}  // namespace

void SaveNeighboursForwarder::GeneratorMonthCardMailReward() {
    WithGM([](GameManager& gm) { VipMails::GeneratorMonthCardMailReward(gm); });
}

void SaveNeighboursForwarder::GeneratorDistinguishedMonthCardMailReward() {
    WithGM([](GameManager& gm) { VipMails::GeneratorDistinguishedMonthCardMailReward(gm); });
}

void SaveNeighboursForwarder::OnNetTimeArrived() {
    WithGM([](GameManager& gm) { VipMails::RunPendingMonthCardStarts(gm); });
}

void SaveNeighboursForwarder::SendVipMovieTicketsRewardMail() {
    WithGM([](GameManager& gm) { VipMails::SendVipMovieTicketsRewardMail(gm); });
}

}  // namespace game
