#pragma once

#include <cstdint>
#include <string>

namespace game {

class GameManager;

// What a subscription or card goes on giving, as local reward mails: the daily mails of the two month cards, the
// gold VIP's daily movie tickets and the one-time VIP compensation; and the month-card queries. Dates are the
// device-local dates of the server clock (mSyncTime_); nothing is made while it is unknown.
class VipMails {
public:
    static void GeneratorMonthCardMailReward(GameManager& gm);
    static void GeneratorDistinguishedMonthCardMailReward(GameManager& gm);
    static void SendVipMovieTicketsRewardMail(GameManager& gm);
    static void GenerateVipMovieTickets(GameManager& gm);
    static void GeneratorVip20MovieTicket(GameManager& gm);

    // 2 while the distinguished month card runs (GameManager::IsBoughtDistinguishedMonthCard), else 0.
    static int MonthCardIndex(const GameManager& gm);
    // (number, isHours): the days to the card's end, the hours on the day before it, -1 after it, 0 without one.
    static std::pair<int, bool> RemaindTime(const GameManager& gm, bool distinguished);
    static std::string GetMonthCardRemaindTimeStr(const GameManager& gm);
    static std::string GetDistinguishedMonthCardRemaindTimeStr(const GameManager& gm);

    // Starts a card: with the server clock its date is now, its claimed days cleared and its mails made; without
    // it the start waits (saved) and the claimed days stay until it runs.
    static void StartMonthCard(GameManager& gm, bool distinguished);
    // The waiting starts, once the server clock is known.
    static void RunPendingMonthCardStarts(GameManager& gm);

    // The start of the local day of a stamp (ms), as a stamp.
    static std::uint64_t DayKey(std::uint64_t ms);
};

}  // namespace game
