#pragma once

#include "persistence/SectionRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CustomGift;
class DynamicOffer;
class Email;
class EpicLotto;
class GemWheelConfig;
class HorseRaceLampInfo;
class KAC;
class DailyGifts;
class LuckChestConfig;
class LuckyEpicBox;
class Notice;
class RespLogin;
class SpringFestival;
class TotalPay;
class Christmas;

namespace game {

// The login reply the game is packaged with ("loginData2"), applied once at start-up: the server clock, every
// configuration record of its bundle on the player model and the controller (event windows, mails, activities,
// the notice, gift packs, the battle pass) and the timed-refresh version list. Each record's operation can be
// applied on its own, as the timed refresh does with `autoPop` off.
class ServerConfig {
public:
    // Sets the server clock and the network layer's copy of it; 0 changes nothing.
    static void CheckNetTime(std::uint64_t timeStamp);
    static void CheckNetTime(std::string_view timeStamp);
    static std::uint64_t GetNetTime();

    // Reads and applies the packaged reply. A missing or unreadable reply applies nothing, but the daily check
    // and the ad defaults still run.
    static void LoadLocalRespLoginDataInStandAlone();
    // The packaged reply's text, as the start-up reads it (tests and the fuzz target give their own).
    static void ApplyLoginText(std::string_view text);
    // Applies one reply in the fixed order; each step is caught on its own. `packaged`: the reply is the copy
    // shipped with the game, whose event progress is older than the save's, so saved progress is kept.
    static void CheckServerConfig(const std::shared_ptr<RespLogin>& reply, bool packaged = false);

    static void CheckGemWheelConfig(const std::shared_ptr<GemWheelConfig>& config);
    static void CheckGemWheel();
    static void CheckCustomGift(const std::shared_ptr<CustomGift>& customGift);
    static void CheckLuckChestConfig(const std::shared_ptr<LuckChestConfig>& config, bool autoPop,
                                     bool keepProgress = false);
    static void CheckDynamicOffers(const std::vector<DynamicOffer>* offers);
    static void CheckEpicLottoData(const std::shared_ptr<EpicLotto>& lotto, bool autoPop, bool keepProgress = false);
    static void CheckTotalPayData(const std::shared_ptr<TotalPay>& tPay, bool autoPop, bool keepProgress = false);
    static void CheckLuckyEpicBoxData(const std::shared_ptr<LuckyEpicBox>& data, bool autoPop,
                                      bool keepProgress = false);
    static void CheckChristmasData(const std::shared_ptr<Christmas>& data, bool autoPop, bool keepProgress = false);
    static void CheckSpringFestivalData(const std::shared_ptr<SpringFestival>& data, bool autoPop,
                                        bool keepProgress = false);
    static void CheckDailyGifts(const std::vector<DailyGifts>& gifts);
    static void CheckSuperValueGifts(const std::vector<KAC>& gifts);
    static void CheckHorseRaceLampData(const std::shared_ptr<HorseRaceLampInfo>& data);

    // Server mails: `add` off replaces the list, on adds mails of new ids; ids the player deleted or claimed
    // are dropped.
    static void CheckEmails(const std::vector<Email>* emails, bool add);
    // Offers a notice: a text already seen is not offered again (types 1 and 2 excepted).
    static void CheckNotice(const std::shared_ptr<Notice>& notice);

    // Hosts the reply's endpoint may name (https only); none by default, so no endpoint is kept.
    static void SetAllowedEndpointHosts(std::vector<std::string> hosts);
    static bool IsAllowedEndpoint(std::string_view endpoint);
};

}  // namespace game
