/*
 * Maps request message names to send codes and send codes to URL paths through one fixed table. A
 * code is a row's position plus one, so GetSendCode and GetRequestUrl must keep the same offset to
 * stay inverse to each other. CreateBy wraps raw bytes without consulting the table.
 */
#include "online/net/Protocol.h"

namespace game {

// The table is built on the first call and shared from then on, so the returned reference stays
// valid. It has 52 rows, hence valid send codes run from 1 to 52.
const std::vector<std::pair<std::string, std::string>>& Protocol<>::protocolCodeMap() {
    // Send code = row number. The first folder's case differs between rows; each path is used as written.
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"ReqLogin", "/Archive/Login2"},
        {"ReqEquipmentUpgrade", "/Equipment/upgrade"},
        {"ReqEquipmentUpgrade2", "/Equipment/upgrade2"},
        {"ReqEquipmentComposite", "/Equipment/composite"},
        {"ReqEquipmentDecompose", "/Equipment/decompose"},
        {"ReqSync", "/user/sync"},
        {"ReqBuyGold", "/user/pubchaseGold"},
        {"ReqBuyItem", "/user/pubchase"},
        {"ReqBuyBox", "/user/pubchaseTreasureChest"},
        {"ReqBuyStamina", "/user/pubchaseStrength"},
        {"ReqGetBattlePassReward", "/user/getBattlePassReward"},
        {"ReqTalentUpgrade", "/user/upgradeTalent"},
        {"ReqEnterActivity", "/info/enterCampaign"},
        {"ReqBuyActivityEnterNumber", "/info/buyEnterCampaign"},
        {"ReqGetEmailReward", "/info/getEmail"},
        {"ReqTurnTable", "/user/AdWheelReward"},
        {"ReqStageWaveReward", "/user/levelWaveReward"},
        {"ReqBuyRevive", "/user/pubchaseResurgence"},
        {"ReqExchangeCDKey", "/user/redeemCode"},
        {"ReqGetDailyTaskReward", "/user/dailyTaskReward"},
        {"ReqGetDailyAdReward", "/user/dailyAdReward"},
        {"ReqGetOfflineReward", "/user/getOfflineReward"},
        {"ReqBuyPlane", "/user/pubchasePlane"},
        {"ReqGetServerTime", "/index/getTime"},
        {"ReqFeedback", "/user/feedBack"},
        {"ReqGetSignReward", "/user/signReward"},
        {"ReqAssetbundles", "/user/assetbundle"},
        {"ReqGetDailyTaskReward2", "/user/dailyTaskRewardNew"},
        {"ReqGetDailyTaskReward3", "/user/dailyTaskRewardNewAll"},
        {"ReqGetLoginGift", "/user/getLoginGift"},
        {"ReqAllAchivedStageWaveReward", "/user/levelWaveRewardAll"},
        {"ReqUpgradePlane", "/user/upgradePlane"},
        {"ReqUpgradePlane2", "/user/upgradePlaneMulti"},
        {"ReqCommitRankingList", "/Rank/CommitRankingList"},
        {"ReqGetRankingList", "/Rank/GetRankingList"},
        {"ReqSelfRankInfo", "/Rank/GetSelfRankInfo"},
        {"ReqPlayerInfo", "/user/getPlayerInfo"},
        {"ReqCommitPlayerInfo", "/user/syncPlayerInfo"},
        {"ReqCheckPlayerName", "/index/verifyNameValid"},
        {"ReqCommitLuckyIndex", "/info/commitLuckyIndex"},
        {"ReqGetLuckyRewards", "/info/getLuckyRewards"},
        {"ReqGemWheelInfo", "/info/gemWheel"},
        {"ReqUpLoad", "/Archive/upload"},
        {"ReqLogErr", "/archive/errorLog"},
        {"ReqHorseRaceLamp", "/archive/getHrlampInfo"},
        {"ReqGetEmailList", "/info/email"},
        {"ReqSetRedEnvelope", "/Redenvelope/set"},
        {"ReqGetRedEnvelope", "/Redenvelope/get"},
        {"ReqResetUserData", "/archive/reset"},
        {"ReqTranslate", "/translate/call"},
        {"ReqGetTimedRefreshDatas", "/activity/refresh"},
        {"ReqVerificationDiamond", "/Archive/verifyDiamond"},
    };
    return table;
}

// A linear search for an exact, case-sensitive name: "ReqLogin" gives 1 and "ReqSync" gives 6. The
// template overload passes the descriptor's full name, so a message declared inside a protobuf
// package would arrive with its package prefix and match no row here.
std::uint16_t Protocol<>::GetSendCode(std::string_view typeName) {
    const auto& table = protocolCodeMap();
    // The first match wins, so a second row with the same name would never be returned.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].first == typeName) return static_cast<std::uint16_t>(i + 1);
    return kNoSendCode;
}

std::string Protocol<>::GetRequestUrl(int sendCode) {
    const auto& table = protocolCodeMap();
    // The range check comes before the subtraction, since code 0 would otherwise index far outside
    // the table. It also turns kNoSendCode, 65535, into an empty path.
    if (sendCode < 1 || sendCode > static_cast<int>(table.size())) return {};
    // Code 6 reads index 5, which is "/user/sync".
    return table[static_cast<std::size_t>(sendCode - 1)].second;
}

// The wrapper keeps send code 0, not kNoSendCode, until SetSendCode is called; neither value has a
// path. The bytes are not examined, so an empty string still gives a non-null wrapper.
std::shared_ptr<Protocol<>> Protocol<>::CreateBy(std::string bytes) {
    auto made = std::make_shared<Protocol<>>();
    made->Init(std::move(bytes));
    return made;
}

}  // namespace game
