/*
 * Routes one named data set of a server answer to the step that applies it, and keeps the version
 * list, interval and timer state of the refresh. HandleData looks the name up in a static table
 * whose rows pair it with a window and an apply function. With no such window found the function
 * runs at once; otherwise a coroutine holds the answer until the window is gone. The remote
 * configuration takes a separate way out, through one process-wide handler that both the version
 * list set-up and the table can call.
 */
#include "persistence/config/TimedRefreshInfoManager.h"

#include "persistence/config/DailyResets.h"
#include "persistence/config/ServerActivities.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "protocol/Plane.pb.h"
#include "protocol/TimedRefreshVersionList.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

ENGINE_REGISTER_TYPE(game::TimedRefreshInfoManager)

namespace game {
namespace {

constexpr float kMinInterval = 10;

using Answer = std::shared_ptr<RespGetTimedRefreshDatas>;

// A record inside the answer, sharing its lifetime.
template <class T>
std::shared_ptr<T> Inside(const Answer& answer, T* record) {
    // The aliasing constructor points at the record but counts references on the answer, so a
    // receiver that keeps the record keeps the whole answer alive.
    return std::shared_ptr<T>(answer, record);
}

template <class T>
std::vector<T> ListOf(const google::protobuf::RepeatedPtrField<T>& list) {
    // Copies the elements, so the vector does not depend on the answer; an empty field gives an
    // empty vector, not null.
    return {list.begin(), list.end()};
}

struct Route {
    const std::string* name;
    // The window that shows the old data; empty: applied at once.
    const char* window;
    // A plain function pointer, so the lambdas in the table must stay without captures.
    void (*apply)(const Answer& answer);
};

using T = TimedRefreshInfoManager;
// Optional records are tested with has_ first, because mutable_ on an absent one would create an
// empty record; the apply step gets null instead. Where a step takes autoPop it is passed as
// false, and keepProgress stays at its default, false.
const Route kRoutes[] = {
    {&T::TRI_SpringFestival, WindowNames::kUI_Holiday_ChineseNewYear,
     [](const Answer& a) {
         ServerConfig::CheckSpringFestivalData(
             a->has_springfestivaldata() ? Inside(a, a->mutable_springfestivaldata()) : nullptr, false);
     }},
    {&T::TRI_Christmas, WindowNames::kUI_Holiday_Christmas,
     [](const Answer& a) {
         ServerConfig::CheckChristmasData(a->has_christmasdata() ? Inside(a, a->mutable_christmasdata()) : nullptr,
                                          false);
     }},
    {&T::TRI_EpicLotto, WindowNames::kUI_OfferGift_LootEpic,
     [](const Answer& a) {
         ServerConfig::CheckEpicLottoData(a->has_epiclottodata2() ? Inside(a, a->mutable_epiclottodata2()) : nullptr,
                                          false);
     }},
    {&T::TRI_GemWheel, WindowNames::kUI_GemWheel,
     [](const Answer& a) {
         ServerConfig::CheckGemWheelConfig(a->has_gemwheelconfig() ? Inside(a, a->mutable_gemwheelconfig()) : nullptr);
     }},
    {&T::TRI_TotalPay, WindowNames::kUI_OfferGift_TotalPay,
     [](const Answer& a) {
         ServerConfig::CheckTotalPayData(a->has_totalpay() ? Inside(a, a->mutable_totalpay()) : nullptr, false);
     }},
    {&T::TRI_LuckChest, WindowNames::kUI_LuckyChest,
     [](const Answer& a) {
         ServerConfig::CheckLuckChestConfig(
             a->has_luckchestconfig() ? Inside(a, a->mutable_luckchestconfig()) : nullptr, false);
     }},
    {&T::TRI_CustomGift, WindowNames::kUI_OfferGift_Custom,
     [](const Answer& a) {
         ServerConfig::CheckCustomGift(a->has_customgift() ? Inside(a, a->mutable_customgift()) : nullptr);
     }},
    {&T::TRI_BattlePass, WindowNames::kUI_Token,
     [](const Answer& a) {
         DailyResets::CheckBattlePassConfig(a->has_battlepassconfig() ? Inside(a, a->mutable_battlepassconfig())
                                                                      : nullptr);
     }},
    {&T::TRI_Activity, "",
     [](const Answer& a) {
         ServerActivities::CheckActivities(std::make_shared<std::vector<Activity>>(ListOf(a->activity())));
     }},
    {&T::TRI_DailyGift, WindowNames::kUI_OfferGift_Shop,
     [](const Answer& a) { ServerConfig::CheckDailyGifts(ListOf(a->alldailygifts())); }},
    {&T::TRI_LuckyEpicbox, WindowNames::kUI_MainShop_ChestEquip_Claim,
     [](const Answer& a) {
         ServerConfig::CheckLuckyEpicBoxData(
             a->has_luckyepicboxdata() ? Inside(a, a->mutable_luckyepicboxdata()) : nullptr, false);
     }},
    {&T::TRI_DynamicOffer, WindowNames::kUI_DynamicOffer,
     [](const Answer& a) {
         const auto offers = ListOf(a->dynamicoffers());
         // The pointer is to a local copy that ends with this lambda.
         ServerConfig::CheckDynamicOffers(&offers);
     }},
    {&T::TRI_RemoteConfig, "",
     [](const Answer& a) {
         if (const auto& handler = TimedRefreshInfoManager::OnRemoteChanged()) handler(a->remoteconfigdatastr());
     }},
};

}  // namespace

std::function<void(const std::string&)>& TimedRefreshInfoManager::OnRemoteChanged() {
    // Built on first use, so other static initialisers can set the handler in any order.
    static std::function<void(const std::string&)> handler;
    return handler;
}

void TimedRefreshInfoManager::Internal_ResetHandler() {
    OnRemoteChanged() = nullptr;
}

ENGINE_RESET_HOOK(&TimedRefreshInfoManager::Internal_ResetHandler)

bool TimedRefreshInfoManager::InitTimedRefreshInfo(const std::string& versionListStr, float refreshIntervalSecond,
                                                   const std::string& remoteConfig) {
    if (versionListStr.empty()) return true;
    const auto versions = TimedRefreshVersionList::Parse(versionListStr);
    // Parsing comes before any member is written, so a list that does not read leaves the earlier
    // state whole.
    if (!versions) return false;
    mCachedVersionListStr_ = versionListStr;
    // Merges by name: with a=1, b=2 held and b=3 received, the result is a=1, b=3.
    for (const auto& [name, v] : *versions) mNeedRefreshInfoesDic_[name] = v;
    mInitialized_ = true;
    // An interval of 5 becomes 10 and 45 stays 45; NaN fails the comparison and also becomes 10.
    mMainRefreshInterval_ = refreshIntervalSecond > kMinInterval ? refreshIntervalSecond : kMinInterval;
    // Called last, so a handler that reads the manager sees the new versions and interval.
    if (const auto& handler = OnRemoteChanged()) handler(remoteConfig);
    return true;
}

void TimedRefreshInfoManager::StartOrResume() {
    mPaused_ = false;
    if (mIgnoreFirstExecute_) {
        // The flag is used up here, so it affects one resume until it is set again.
        mIgnoreFirstExecute_ = false;
        mTimer_ = 0;
    } else {
        mTimer_ = mMainRefreshInterval_;
    }
}

void TimedRefreshInfoManager::RefreshCachedVersionListStr() {
    // Rewrites the text from the merged map, which can hold names the last received list lacked.
    mCachedVersionListStr_ = TimedRefreshVersionList::Write(mNeedRefreshInfoesDic_);
}

void TimedRefreshInfoManager::HandleData(const std::string& dataName,
                                         const std::shared_ptr<RespGetTimedRefreshDatas>& data) {
    const Route* route = nullptr;
    for (const Route& r : kRoutes)
        if (*r.name == dataName) route = &r;
    if (!route) {
        // The name is checked before the data, so an unknown name is logged even when the answer
        // is null.
        engine::Log::Info("[TimedRefreshInfoManager] UnHandleData " + dataName);
        return;
    }
    if (!data) return;
    // Captures the answer by shared pointer, which keeps it alive through however many frames the
    // wait takes.
    auto apply = [apply = route->apply, data] { apply(data); };
    UI_Manager* ui = UI_Manager::GetInstance();
    // The first character is tested, so a route with an empty window name skips the lookup.
    engine::GameObject* window = *route->window && ui ? ui->GetWindow<engine::GameObject>(route->window) : nullptr;
    if (!window) {
        apply();
        return;
    }
    StartCoroutine(WaitWindomCloseAndDoCallback(engine::Ref<engine::GameObject>(window), std::move(apply)));
}

// Both parameters are taken by value so that the coroutine owns them after the caller has
// returned. A window that is already gone at the start still costs one frame, so the callback does
// not run in the same frame; otherwise the reference is tested again each frame until it turns
// false.
engine::Routine TimedRefreshInfoManager::WaitWindomCloseAndDoCallback(engine::Ref<engine::GameObject> window,
                                                                      std::function<void()> callback) {
    if (!window) {
        co_await engine::NextFrame();
    } else {
        while (window) co_await engine::NextFrame();
    }
    if (callback) callback();
}

}  // namespace game
