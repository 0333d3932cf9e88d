/*
 * Connects the controller's online interface to the backend, payment, analytics and mail modules.
 * Static initialisation runs Install, which registers a factory for the link together with the
 * item-conversion and mail-claim callbacks; the constructor later fills the hooks that depend on
 * settings. After that most methods are plain forwarders: they look up the live GameManager at
 * call time and pass it to a static function of another module. The class adds no fields, so a
 * forwarder called while no controller is live does nothing or answers with a neutral value.
 */
#include "online/OnlineLink.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BackEndItems.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "online/GameAnalytics.h"
#include "online/MailRewards.h"
#include "online/OnlineSettings.h"
#include "online/Payments.h"
#include "online/VipMails.h"
#include "online/net/NetConfig.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/KeyedAssets.h"
#include "protocol/Plane.pb.h"

namespace game {
namespace {

// The controller the link serves; none in a test without one.
template <class F>
void WithGM(F&& f) {
    // The result of f is discarded, so queries such as IsOwnedItem do their own lookup. The
    // pointer is fetched for each call and not kept, so a replaced controller is picked up by the
    // next call.
    if (GameManager* gm = LiveGameManager()) f(*gm);
}

// The comma expression runs Install during static initialisation and then yields true; the
// constant exists only for that side effect. Install must therefore not depend on objects that
// other source files initialise dynamically, because the order between files is unspecified.
[[maybe_unused]] const bool kInstalled = (OnlineLink::Install(), true);

}  // namespace

// Runs each time a link is made, not at program start. The hooks it assigns are static, so a
// second link simply assigns them again.
OnlineLink::OnlineLink() {
    // The address is looked up on every call instead of being captured now, so it follows what
    // NetConfig reports at that moment.
    NimboSdk::PayUrlFunc = [] { return NetConfig::PayUrl(); };
    // Asking for the settings here also parses them, if nothing has asked for them earlier.
    ServerConfig::SetAllowedEndpointHosts(OnlineSettings::Get().endpointHosts);
    // The pointer cast has no runtime check: it relies on LoadAsync returning a request that
    // really is a ResourceRequest.
    KeyedAssetLoader::backend = [](const KeyedAssetLoader::Request& r) {
        return std::static_pointer_cast<engine::ResourceRequest>(engine::KeyedAssets::LoadAsync(r.key, r.kind, r.pick));
    };
}

void OnlineLink::Install() {
    // A factory is stored and not a finished link, so the constructor's settings read waits until
    // the factory is called.
    OnlineLinkSlot::Install([] { return std::make_unique<OnlineLink>(); });
    // Code that goes through BackEndItems can convert protocol items without including BackEnd
    // itself.
    BackEndItems::Install({
        .convertFrom = [](std::uint32_t id) { return BackEnd::ConvertFrom(id); },
        .convertGoods = [](const GoodsItem& g) -> std::shared_ptr<BaseItemData> { return BackEnd::ConvertFrom(g); },
        .convertEquipments = [](const EquipmentItem& e) { return BackEnd::ConvertFrom(e); },
    });
    GameManager::MailRewardsClaim = MailRewards::Claim;
}

std::string OnlineLink::BackEndUUID() const {
    return BackEnd::UUID();
}

// The true says that the call was passed on; SetUUID's own outcome is not examined.
bool OnlineLink::SetBackEndUUID(const std::string& uuid) {
    BackEnd::SetUUID(uuid);
    return true;
}

void OnlineLink::GoSplash() {
    BackEnd::GoSplash();
}

void OnlineLink::doGetCoinReachValueDot(int coinCount) {
    WithGM([&](GameManager& gm) { GameAnalytics::doGetCoinReachValueDot(gm, coinCount); });
}
void OnlineLink::doSaveGetDiamondValue(int diamondCount) {
    WithGM([&](GameManager& gm) { GameAnalytics::doSaveGetDiamondValue(gm, diamondCount); });
}
void OnlineLink::GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount) {
    WithGM([&](GameManager& gm) {
        GameAnalytics::GoodsChangeByTypeDoDot(gm, type, action, changeCount, isAddChangeCount);
    });
}
void OnlineLink::DoSaveGoodsGetValue(const BaseItemData& data) {
    WithGM([&](GameManager& gm) { GameAnalytics::DoSaveGoodsGetValue(gm, data); });
}
void OnlineLink::doEquipmentChangeDot(bool isAdd, const std::string& action,
                                      const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments) {
    WithGM([&](GameManager& gm) { GameAnalytics::doEquipmentChangeDot(gm, isAdd, action, equipments); });
}
bool OnlineLink::IsOwnedItem(const BaseItemData& item) {
    GameManager* gm = LiveGameManager();
    return gm && GameAnalytics::IsOwnedItem(*gm, item);
}
// Zero is also the answer without a controller, so a caller cannot tell that case from a stored
// zero.
int OnlineLink::GetSaveGoodsValueByType(int type) const {
    GameManager* gm = LiveGameManager();
    return gm ? GameAnalytics::GetSaveGoodsValueByType(*gm, type) : 0;
}
void OnlineLink::doLevelSuccessDot(bool isSuccess) {
    WithGM([&](GameManager& gm) { GameAnalytics::doLevelSuccessDot(gm, isSuccess); });
}
void OnlineLink::DoNormalStageDot() {
    WithGM([](GameManager& gm) { GameAnalytics::DoNormalStageDot(gm); });
}
void OnlineLink::dotAirSupply() {
    WithGM([](GameManager& gm) { GameAnalytics::dotAirSupply(gm); });
}
void OnlineLink::doBattleStartDot() {
    WithGM([](GameManager& gm) { GameAnalytics::doBattleStartDot(gm); });
}
void OnlineLink::doFirstPassStageDoDotLogic() {
    WithGM([](GameManager& gm) { GameAnalytics::doFirstPassStageDoDotLogic(gm); });
}
void OnlineLink::DoAFDotPointLogic() {
    WithGM([](GameManager& gm) { GameAnalytics::DoAFDotPointLogic(gm); });
}
void OnlineLink::doAdPlayDot() {
    WithGM([](GameManager& gm) { GameAnalytics::doAdPlayDot(gm); });
}
void OnlineLink::doConsumeStaminaDot(int count) {
    WithGM([&](GameManager& gm) { GameAnalytics::doConsumeStaminaDot(gm, count); });
}
void OnlineLink::doConsumeStaminaDot(const std::string& action, int count) {
    WithGM([&](GameManager& gm) { GameAnalytics::doConsumeStaminaDot(gm, action, count); });
}

// Without a live controller no pending entry is recorded and the SDK is not called.
void OnlineLink::PayWithPayload(int payId, const std::string& payload) {
    WithGM([&](GameManager& gm) { Payments::PayWithPayload(gm, payId, payload); });
}
// Needs no controller. The 0 stands in the pay id's place, which Encipher uses only in its failure
// log; an empty string means that enciphering failed.
std::string OnlineLink::EncipherPayload(const PaymentItems& payload) {
    return Payments::Encipher(0, payload);
}
// Replaces whatever out held before with items built from the charge point's rewards.
bool OnlineLink::ChargePointPayload(const ChargePointInfo& info, PaymentItems& out) {
    out = BackEnd::ConstructNewPaymentItems(info.rewards);
    return true;
}
void OnlineLink::OnPaymentResult(int result, int billingId) {
    WithGM([&](GameManager& gm) { Payments::OnPaymentResult(gm, result, billingId); });
}
void OnlineLink::OnPaymentResultWithPayload(int result, int billingId, const std::string& payload) {
    WithGM([&](GameManager& gm) { Payments::OnPaymentResultWithPayload(gm, result, billingId, payload); });
}
void OnlineLink::CheckSubscriptions() {
    WithGM([](GameManager& gm) { Payments::CheckSubscriptions(gm); });
}
void OnlineLink::GeneratorVip20MovieTicket() {
    WithGM([](GameManager& gm) { VipMails::GeneratorVip20MovieTicket(gm); });
}
void OnlineLink::GenerateVipMovieTickets() {
    WithGM([](GameManager& gm) { VipMails::GenerateVipMovieTickets(gm); });
}
void OnlineLink::GeneratorMonthCardMailReward() {
    WithGM([](GameManager& gm) { VipMails::GeneratorMonthCardMailReward(gm); });
}
void OnlineLink::GeneratorDistinguishedMonthCardMailReward() {
    WithGM([](GameManager& gm) { VipMails::GeneratorDistinguishedMonthCardMailReward(gm); });
}
void OnlineLink::SendVipMovieTicketsRewardMail() {
    WithGM([](GameManager& gm) { VipMails::SendVipMovieTicketsRewardMail(gm); });
}

}  // namespace game
