#pragma once

#include "framework/Singleton.h"
#include "model/GameRunningData.h"
#include "online/net/HTTPSendClient.h"
#include "online/net/NetResponse.h"
#include "online/net/SendType.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The messages are only named here; protocol/Plane.pb.h is large and most includers never touch them.
class ReqBase;
class RespBase;
class RespLogin;
class RespAssetbundles;
class GoodsItem;
class EquipmentItem;
class RankingListSimpleShowData;
class RedEnvelopePlayerInfo;
class Email;
class PaymentItems;
class KAC;
class RewardItems;
class EquipmentPackage;
class GoodsPackage;
class EquipmentCompositeGroup;

namespace google::protobuf {
class Message;
template <typename T>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ItemData;
class RankingShowData;

// The facade of the game-server protocol: the identity that goes with every request (login uuid, device model,
// system, language), the request envelope and URL, the handling of replies, the ban and rate-limit state, and
// actions delayed on its own scene object, which outlives the controller. Its state is static.
//
// No game path sends a request: the envelope, the URL and Request are what a request would carry.
class BackEnd : public Singleton<BackEnd> {
public:
    static constexpr std::uint32_t API_VERSION = 52014;

    // ---- identity ----
    static const std::string& UUID();
    // A new value opens the save it names (the "Default" save is taken over, else a new one) and becomes the
    // login uuid; the key hash is computed again. The same value opens the save only when none is loaded yet.
    static void SetUUID(const std::string& value);
    static std::string mLoginUuid();
    static void SetmLoginUuid(const std::string& uuid);
    static int SyncingStatus();

    // "en", "zh-cn", ... from the game language; any other (TR included) "en".
    static std::string LanguageCode();
    // Android 0, iOS 1, Windows 2, macOS 3, Linux 4.
    static std::uint32_t OS();
    static std::string OSString();
    // Read once; read again while the platform gave none.
    static std::string DeviceModel();
    static int ChannelInt();
    static std::string GetServerTYPE() { return "server_overseas_online"; }
    // Whole seconds since 1970 from the device clock.
    static std::uint64_t timestamp();

    // The MD5 of the UTF-8 text as 32 lower-case hexadecimal digits; `shortLen`: characters 8 to 31.
    static std::string Md5Encrypt(const std::string& origin, bool shortLen);
    // Answers at once: (false, a record of rank, score and time 0).
    static void GetSelfRankInfo(int rankType,
                                const std::function<void(bool, const GameRunningData::ExRankData&)>& callback);
    static bool IsInBlackList();
    static bool CheckBlackExpired();
    // The last IPv4 address of the network interfaces, "" when there is none.
    static std::string GetIP();

    // Runs `action` after that many seconds of real time / frames (0 frames: now, before returning).
    static void PushActionDelay(std::function<void()> action, float seconds);
    static void PushActionDelayFrame(std::function<void()> action, int frames);

    static void SyncUserData(int op, const std::function<void(bool)>& callback) { (void)op, (void)callback; }
    static void SyncBySyncVersion(const std::function<void(bool)>& callback, bool isSilent) {
        (void)callback, (void)isSilent;
    }
    static bool CheckSyncVersionAndReSync(std::uint32_t version, const std::function<void(bool)>& callback) {
        (void)version, (void)callback;
        return false;
    }
    static engine::Routine CheckSyncAbleAndWait();
    template <class T>
    static void DoRequest(const T&) {
        IsRequesting = true;
    }
    template <class T>
    static void DoResponse(const T&) {
        IsRequesting = false;
    }

    // The restart at the splash for a new identity: data bundles unloaded, "Scene_Splash" loaded, the old
    // controller destroyed once it is.
    static void GoSplash();
    // The main menu's account checks: a banned account or a rate-limited login leaves for the splash with a
    // notice that cannot be closed.
    static void RefreshBlackTip();
    static void RefreshCurrentLimited();

    // ---- requests ----
    // A new envelope: uuid, application id, app version, API version, time, a new token, sync version, key hash,
    // and the player snapshot while a save is loaded.
    static std::shared_ptr<ReqBase> mReqBase();
    // 24 hexadecimal digits, new on every read.
    static std::string token();
    // MD5 of the salt and the uuid, kept until the uuid changes.
    static const std::string& KeyHash();
    // The request's address and its query (model, uuid, lang, country, v, os, api_v), each value percent-encoded.
    static std::string GetURL(int sendCode, const std::string& customPath);
    // Builds the asset-list query and drops it; the callbacks are never called.
    static void GetAssetBundleInfo(const std::function<void(const RespAssetbundles&)>& callback,
                                   const std::function<void(const std::string&, std::uint32_t)>& result);
    static bool IsCanConnectServer();
    static bool IsNetValidAndPopTip();
    static void AbortRequestLogin();

    // Brings a login reply into the local save once the menu or the splash is up (nothing starts it): the save
    // choice window decides between the reply and the local progress. Only a successful reply for an account
    // that is not banned, whose uuid could name a save, is taken.
    static engine::Routine WaitMainMenuAndSaveGameData(std::shared_ptr<RespLogin> reply,
                                                       std::function<void(bool)> callback);
    // What the save choice's callback does; the routine hands it to the window. True when the choice applied.
    static bool ApplyLoginChoice(const std::shared_ptr<RespLogin>& reply, bool isUseCloud,
                                 const std::function<void(bool)>& callback);

    // The number of the player snapshot an envelope just made carries; none when it carries no snapshot.
    static std::optional<int> SnapshotIdOf(const ReqBase& envelope);
    // A reply's envelope: the server clock and the sync version; a success confirms the request's snapshot.
    static void OnResponse(bool isSuccess, const std::shared_ptr<Protocol<>>& request, const RespBase* response);
    template <class T>
    static void OnResponse(bool isSuccess, const std::shared_ptr<Protocol<T>>& request, const RespBase* response) {
        OnResponse(isSuccess, std::static_pointer_cast<Protocol<>>(request), response);
    }
    // Reports a failed reply: analytics "NetError" and "connecterror" or "dataerror", a warning of the net log
    // and, with `isShowTips`, tip 39 or 42.
    static void LogResponseFailStatus(const NetResponse<>& response, const std::string& msg, bool isShowTips);
    // The envelope of a reply (its one field of type RespBase), or null.
    static const RespBase* ResponseEnvelope(const google::protobuf::Message& reply);

    // Sends `request` with its envelope on a new node; `done` gets the raw record and the reply parsed as Resp
    // (null when it did not parse). A parsed reply's envelope is applied (OnResponse), a failed one reported.
    template <class Req, class Resp>
    static HTTPSendClient* Request(
        std::shared_ptr<Req> request, SendType type, const std::string& name,
        std::function<void(const std::shared_ptr<NetResponse<>>&, const std::shared_ptr<NetResponse<Resp>>&)> done);

    // ---- wire items (BackEndConvert.cpp) ----
    // Goods ids are table × 10000 + row; equipment ids table × 1000000 + row × 1000 + level (0 read as 1).
    using ItemList = std::vector<std::shared_ptr<BaseItemData>>;
    using EquipmentList = std::vector<std::shared_ptr<BaseEquipmentData>>;
    using Goods = google::protobuf::RepeatedPtrField<GoodsItem>;
    using Equipments = google::protobuf::RepeatedPtrField<EquipmentItem>;
    static std::shared_ptr<EquipmentItem> ConvertFrom(const std::shared_ptr<BaseEquipmentData>& data);
    static std::shared_ptr<GoodsItem> ConvertFrom(const std::shared_ptr<ItemData>& item);
    // Null when the table has no such row.
    static std::shared_ptr<ItemData> ConvertFrom(const GoodsItem& data);
    // `count` pieces; a unit whose row is missing is logged and left out.
    static EquipmentList ConvertFrom(const EquipmentItem& data);
    static std::shared_ptr<BaseEquipmentData> ConvertFrom(std::uint32_t itemId);
    static std::vector<std::shared_ptr<ItemData>> ConvertFrom(const Goods& goodsItems);
    static EquipmentList ConvertFrom(const Equipments& equipmentItems);
    // Gold item, diamond item, the goods, the equipment; always true.
    static bool ConvertFrom(std::uint32_t goldCount, std::uint32_t diamondCount, const Goods& items,
                            const Equipments& equipments, ItemList& rewards);
    // Gold and diamonds summed, random items drawn, the last plane's row (-1 for none).
    static void ConvertFrom(const ItemList& rewards, std::uint32_t& goldCount, std::uint32_t& diamondCount,
                            Goods& items, Equipments& equipments, int& planeIndex);
    // Diamonds first, then gold, the goods, every equipment piece.
    static ItemList ConvertFrom(const RewardItems& rewardItems);
    // Equal ids merged by raising the count, in order of first appearance.
    static std::vector<EquipmentItem> ConvertFrom(const EquipmentList& datas);
    static EquipmentPackage ConvertFrom(const std::vector<EquipmentItem>& data);
    static GoodsPackage ConvertFrom(const std::vector<std::shared_ptr<ItemData>>& items);
    static EquipmentCompositeGroup ConvertFrom(const std::array<std::shared_ptr<BaseEquipmentData>, 3>& equipmentDatas);
    static std::vector<RankingShowData> ConvertFrom(
        const google::protobuf::RepeatedPtrField<RankingListSimpleShowData>& rankingListSimpleShowData);
    static std::vector<RedEnvelopePlayerInfo> ConvertFrom(
        const google::protobuf::RepeatedPtrField<RedEnvelopePlayerInfo>& redEnvelopePlayerInfo);
    // Rewards hold diamonds, gold, any equipment or any goods.
    static bool IsHaveAttachment(const Email& mail);
    // The wire id of a piece: table × 1000000 + row × 1000 + level.
    static std::uint32_t EquipmentId(const BaseEquipmentData& data);

    // ---- payment payloads (BackEndConvert.cpp) ----
    static PaymentItems NewPaymentItems();
    static PaymentItems ConstructNewPaymentItems(const ItemList& rewards);
    static PaymentItems ConvertFromKAC(const KAC& kac);
    // What a payload grants: gold, diamonds, one item per goods entry, every equipment piece.
    static ItemList TransPaymentItems(const PaymentItems& items);

    // ---- state ----
    static inline bool IsLogin = false;
    static inline std::string CurLoginOpenId;
    static inline bool IsCurrentLimited = false;
    static inline std::string CurrentLimitedDesc;
    static inline bool IsRequesting = false;
    static inline bool IsLockSync = false;
    static inline bool IsLoginRequesting = false;
    static inline engine::Ref<HTTPSendClient> RequestLoginClient;
    static inline engine::Coroutine RequestLoginRoutine;
    static inline std::shared_ptr<RespLogin> mCurWaitLoginData;

    static void Internal_Reset();
    static void Reflect(engine::TypeBuilder<BackEnd>& t);

private:
    engine::Routine DelaySeconds(std::function<void()> action, float seconds);
    engine::Routine DelayFrames(std::function<void()> action, int frames);
    engine::Routine GoSplashRoutine();
};

template <class Req, class Resp>
HTTPSendClient* BackEnd::Request(
    std::shared_ptr<Req> request, SendType type, const std::string& name,
    std::function<void(const std::shared_ptr<NetResponse<>>&, const std::shared_ptr<NetResponse<Resp>>&)> done) {
    if (!request) return nullptr;
    *request->mutable_request() = *mReqBase();
    auto wrapper = std::make_shared<Protocol<Req>>(request);
    wrapper->mSnapshotId_ = SnapshotIdOf(request->request());
    HTTPSendClient* node = HTTPSendClient::Create(type);
    node->Send(wrapper, [wrapper, name, done = std::move(done)](const std::shared_ptr<NetResponse<>>& raw) {
        const auto typed = NetResponse<Resp>::ConvertForm(raw);
        if (typed && typed->IsSuccess()) {
            OnResponse(true, wrapper, ResponseEnvelope(*typed->data->protocolData()));
        } else if (raw) {
            LogResponseFailStatus(*raw, name, false);
        }
        if (done) done(raw, typed);
    });
    return node;
}

}  // namespace game
