/*
 * Takes a login reply apart and installs its parts in the model and the controller. A packaged
 * text enters through ApplyLoginText, is parsed, and goes to CheckServerConfig, which runs one
 * step per part; the same Check methods can also be called singly with a fresh record. A typical
 * Check method stores the record or null, compares its start time with the remembered one to keep
 * or reset progress, registers a refresh for the end time, saves, and raises a refresh group for
 * the UI. Records taken from a reply share its lifetime, and without a controller nearly nothing
 * happens.
 */
#include "persistence/config/ServerConfig.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/records/Cents.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/config/DailyResets.h"
#include "persistence/config/ServerActivities.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "protocol/LoginReplyReader.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>

namespace game {
namespace {

// A mail the inbox can hold: an id, and counts that fit the model's signed counts (a larger one would be granted
// as a loss); each equipment unit becomes a piece of its own, so their count is kept to what a mail could mean.
// What is wrong is named without the mail's texts.
const char* MailFault(const Email& mail) {
    // The bound is 2147483647; a count of 2147483648 would turn negative in a signed 32-bit
    // number.
    constexpr std::uint32_t kMaxCount = std::numeric_limits<std::int32_t>::max();
    constexpr std::uint32_t kMaxPieces = 999;
    const RewardItems& r = mail.rewards();
    // The id is needed later, as duplicates and deleted mails are recognised by it alone.
    if (mail.id().empty()) return "no id";
    if (r.gold() > kMaxCount || r.diamond() > kMaxCount) return "a currency count out of range";
    for (const GoodsItem& g : r.goods())
        if (g.count() > kMaxCount) return "a goods count out of range";
    for (const EquipmentItem& e : r.equipments())
        if (e.count() > kMaxPieces) return "an equipment count out of range";
    return nullptr;
}

// The list is created on first use, so it does not depend on the order in which static objects are
// built. It starts empty, and while it is empty no endpoint is accepted.
std::vector<std::string>& AllowedHosts() {
    static std::vector<std::string> hosts;
    return hosts;
}

// The initialiser registers the hook at program start, so a runtime reset also forgets the allowed
// hosts and they have to be set again.
[[maybe_unused]] const bool kResetHook = [] {
    engine::Runtime::AddResetHook([] { AllowedHosts().clear(); });
    return true;
}();

// The controller and its model; null before the controller exists.
std::optional<SaveOwners> Owners() {
    return SaveLink::Owners();
}

std::uint64_t Now() {
    return ServerClock::GetTimeStamp(true);
}

// A record inside the reply, sharing the reply's lifetime (the model keeps the bundle's own objects).
template <class T>
std::shared_ptr<T> Inside(const std::shared_ptr<RespLogin>& reply, T* record) {
    // The aliasing constructor points at the record but shares ownership of the whole reply, so
    // the reply stays in memory as long as one of its records is held.
    return std::shared_ptr<T>(reply, record);
}

template <class T>
std::vector<T> ListOf(const google::protobuf::RepeatedPtrField<T>& field) {
    // Makes a copy, so changes to the list do not reach the reply.
    return std::vector<T>(field.begin(), field.end());
}

// The time event asks the timed refresh for a fresh copy of the record when the window closes.
void RegisterRefreshAt(GameManager& gm, const std::string& eventName, std::uint64_t timeMs,
                       const std::string& dataName) {
    // The name is captured by value because the event runs long after this call, when the caller's
    // string may be gone.
    gm.RegisterTimeEvent(eventName, timeMs, [dataName] { SaveNeighbours::Get().GetSingleTimedRefreshInfo(dataName); });
}

void ZeroItemOfRow(GameRunningData& m, int row) {
    const auto it = m.mAllItemsDic_.find(row);
    // An item missing from the dictionary is left missing; no entry is made just to hold a zero.
    if (it != m.mAllItemsDic_.end() && it->second) it->second->SetmCount_(0);
}

template <class List>
void Append(std::vector<int>& to, const List& from) {
    // Adds to what is there, so the target has to be cleared first; CheckWindow does that before
    // it calls `restore`.
    for (const auto v : from) to.push_back(static_cast<int>(v));
}

// One event window of the family (epic lottery, cumulative spending, lucky epic box, Christmas, Spring Festival).
template <class T>
struct Window {
    // Pointers to members let one CheckWindow serve the different events: `field` names the slot
    // in the model, the next two the controller's remembered id and its list of progress.
    std::shared_ptr<T> GameRunningData::*field;
    std::int64_t GameManager::*rememberedId;
    std::vector<int> GameManager::*progressList;
    std::function<std::uint64_t(const T&)> id;
    // `restore` copies the progress in the record to the controller, and `reset` zeroes what the
    // previous window left. Neither clears `progressList`, which CheckWindow does itself.
    std::function<void(const SaveOwners&, const T&)> restore;
    std::function<void(const SaveOwners&)> reset;
    const char* eventName;
    const char* dataName;
    const char* saver;
    const char* group;
    // The text raised with the group when the window should not pop up by itself; an empty string
    // is raised otherwise.
    const char* noPop;
};

template <class T>
void CheckWindow(const Window<T>& w, const std::shared_ptr<T>& record, bool autoPop, bool keepProgress) {
    const auto o = Owners();
    if (!o) return;
    GameManager& c = o->C;
    // A start or end of 0 means there is no event, the same as a missing record.
    const bool valid = record && record->starttime() != 0 && record->endtime() != 0;
    // An invalid record empties the model's slot but leaves the remembered id and the progress
    // alone, so the same window can return later and carry on.
    o->M.*w.field = valid ? record : nullptr;
    if (valid) {
        auto& remembered = c.*w.rememberedId;
        const auto start = static_cast<std::int64_t>(record->starttime());
        // With nothing remembered, the record's own id stands in. If it equals the start time, the
        // record's progress is taken over; if not, the window is treated as new.
        if (remembered == 0) remembered = static_cast<std::int64_t>(w.id(*record));
        // With 1000 remembered, a record starting at 1000 is the same window and its progress is
        // restored, while one starting at 2000 clears the progress and makes 2000 the remembered
        // id.
        if (remembered == start) {
            // The packaged copy's progress is older than the save's: the save wins.
            if (!keepProgress) {
                (c.*w.progressList).clear();
                w.restore(*o, *record);
            }
        } else {
            (c.*w.progressList).clear();
            // The new start is remembered before Sync and the save below, so both work with the
            // new window's id and cleared progress.
            remembered = start;
            w.reset(*o);
            c.Sync();
        }
        RegisterRefreshAt(c, w.eventName, record->endtime(), w.dataName);
        c.SaveSection(w.saver, c.mArchiveData_.get(), true, false);
    }
    // Raised for an invalid record too, so the UI learns that the event is gone.
    RefreshBus::Raise(w.group, autoPop ? "" : w.noPop);
}

const Window<EpicLotto>& EpicLottoWindow() {
    static const Window<EpicLotto> w{&GameRunningData::mEpicLotto,
                                     &GameManager::mEpicLottoStartTime_,
                                     &GameManager::mGrandTotalGettedIndexs_,
                                     [](const EpicLotto& r) { return r.epiclottoid(); },
                                     [](const SaveOwners& o, const EpicLotto& r) {
                                         // The list was cleared by CheckWindow just before, so
                                         // appending the record's indexes leaves exactly the
                                         // record's progress.
                                         o.C.mGrandTotalTimes_ = static_cast<int>(r.grandtotaltimes());
                                         Append(o.C.mGrandTotalGettedIndexs_, r.gettedrewardindexs());
                                     },
                                     [](const SaveOwners& o) {
                                         // A new lottery window also takes away the item of row 24
                                         // left over from the last one, so it cannot be used in
                                         // the new one.
                                         o.C.mGrandTotalTimes_ = 0;
                                         o.C.mDrawOnceEpicLottoTag_ = false;
                                         ZeroItemOfRow(o.M, 24);
                                     },
                                     "EpicLottoData",
                                     "epic_lotto",
                                     "SaveGrandTotalData",
                                     RefreshGroups::kCheckEpicLotto,
                                     "NotAutoPop"};
    return w;
}

const Window<TotalPay>& TotalPayWindow() {
    static const Window<TotalPay> w{&GameRunningData::mTotalPayData,
                                    &GameManager::mTotalPayStartTime_,
                                    &GameManager::mTotalPayRewardGettedIndexs_,
                                    [](const TotalPay& r) { return r.totalpayid(); },
                                    [](const SaveOwners& o, const TotalPay& r) {
                                        // The amount arrives as text and is turned into a number
                                        // by Cents::OfText before it is stored.
                                        o.C.mTotalPayValue_ = Cents::OfText(r.totalpayvalue());
                                        Append(o.C.mTotalPayRewardGettedIndexs_, r.gettedrewardindexs());
                                    },
                                    [](const SaveOwners& o) { o.C.mTotalPayValue_ = 0; },
                                    "TotalPayData",
                                    "total_pay",
                                    "SaveTotalPayData",
                                    RefreshGroups::kCheckmTotalPayData,
                                    "noPop"};
    return w;
}

const Window<LuckyEpicBox>& LuckyEpicBoxWindow() {
    static const Window<LuckyEpicBox> w{&GameRunningData::mLuckyEpicBoxData,
                                        &GameManager::mLuckyEpicBoxID_,
                                        &GameManager::mLuckyEpicBoxRewardGettedIndexs_,
                                        [](const LuckyEpicBox& r) { return r.id(); },
                                        [](const SaveOwners& o, const LuckyEpicBox& r) {
                                            // Two counters travel with the list of taken rewards;
                                            // all three must come from the same record or they
                                            // would not fit together.
                                            o.C.mLuckyEpicBoxOpenCount_ = r.opencount();
                                            o.C.mLuckyEpicBoxGetAllTimes_ = r.getallrewardstimes();
                                            Append(o.C.mLuckyEpicBoxRewardGettedIndexs_, r.gettedrewardindexs());
                                        },
                                        [](const SaveOwners& o) {
                                            o.C.mLuckyEpicBoxOpenCount_ = 0;
                                            o.C.mLuckyEpicBoxGetAllTimes_ = 0;
                                        },
                                        "LuckyEpicBoxData",
                                        "lucky_epicbox",
                                        "SaveLuckyEpicBoxData",
                                        RefreshGroups::kCheckLuckyEpicBoxData,
                                        "noPop"};
    return w;
}

template <class T>
Window<T> ExchangeWindow(std::shared_ptr<T> GameRunningData::*field, std::int64_t GameManager::*id,
                         std::vector<int> GameManager::*times, int itemRow, const char* eventName, const char* dataName,
                         const char* saver, const char* group) {
    // Builds the window for events whose whole progress is a list of exchange counts. The lambdas
    // capture `times` and `itemRow` by value, because the window outlives this call.
    return Window<T>{field,
                     id,
                     times,
                     [](const T& r) { return r.id(); },
                     [times](const SaveOwners& o, const T& r) { Append(o.C.*times, r.exchangetimes()); },
                     [itemRow](const SaveOwners& o) { ZeroItemOfRow(o.M, itemRow); },
                     eventName,
                     dataName,
                     saver,
                     group,
                     "noPop"};
}

// The reply's steps in their order; a step that fails is logged and the next one runs.
void RunSteps(const std::vector<std::pair<const char*, std::function<void()>>>& steps) {
    for (const auto& [name, step] : steps) {
        try {
            step();
        } catch (const std::exception& e) {
            // Only exceptions derived from std::exception are caught. What a step had changed
            // before it threw stays changed, and the steps after it still run.
            engine::Log::Errorf("CheckServerConfig: step {} failed: {}", name, e.what());
        }
    }
}

}  // namespace

void ServerConfig::CheckNetTime(std::uint64_t timeStamp) {
    // A stamp of 0 means no time was received and leaves the clocks as they are.
    if (timeStamp == 0) return;
    SaveNeighbours::Get().SetNetManagerTime(timeStamp);
    ServerClock::SetNetTime(timeStamp);
    // Announced last, so that whatever reacts to it already finds the new time in both places.
    SaveNeighbours::Get().OnNetTimeArrived();
}

void ServerConfig::CheckNetTime(std::string_view timeStamp) {
    // Text that does not parse is ignored, as a stamp of 0 is.
    if (const auto t = ServerClock::ParseStamp(timeStamp)) CheckNetTime(*t);
}

std::uint64_t ServerConfig::GetNetTime() {
    return SaveNeighbours::Get().GetNetManagerTime();
}

void ServerConfig::SetAllowedEndpointHosts(std::vector<std::string> hosts) {
    // Replaces the whole list; hosts set earlier are not kept.
    AllowedHosts() = std::move(hosts);
}

bool ServerConfig::IsAllowedEndpoint(std::string_view endpoint) {
    constexpr std::string_view kScheme = "https://";
    // The comparison is exact, so a scheme in capitals or plain http is refused.
    if (!endpoint.starts_with(kScheme)) return false;
    std::string_view host = endpoint.substr(kScheme.size());
    // The host ends at the first slash, question mark or hash; without one, the whole rest is
    // taken.
    host = host.substr(0, host.find_first_of("/?#"));
    // Text before an @ is user information and the real host comes after it, so a listed name in
    // front of the @ would prove nothing.
    if (host.find('@') != std::string_view::npos) return false;
    // The port does not take part in the comparison: host:8443 is looked up as host.
    if (const auto colon = host.find(':'); colon != std::string_view::npos) host = host.substr(0, colon);
    const auto& hosts = AllowedHosts();
    // The host must equal a list entry letter for letter; a subdomain of a listed host does not
    // match.
    return !host.empty() && std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

void ServerConfig::LoadLocalRespLoginDataInStandAlone() {
    const auto text = engine::Resources::Load<engine::TextAsset>(LoginReplyReader::kResourcePath);
    if (!text) {
        engine::Log::Error("Local login data file not exist!");
        return;
    }
    ApplyLoginText(text->text());
}

void ServerConfig::ApplyLoginText(std::string_view text) {
    const auto o = Owners();
    if (!o) return;
    std::string error;
    std::shared_ptr<RespLogin> reply = LoginReplyReader::Read(text, &error);
    if (reply) {
        // The current time overwrites the stamp in the text, and step 1 of the configuration
        // copies it to the controller as the last login.
        reply->set_lastlogintimestamp(Now());
        // The `true` marks the reply as packaged, which keeps the saved event progress from being
        // overwritten.
        CheckServerConfig(reply, true);
    } else {
        engine::Log::Errorf("Local login data not applied: {}", error);
    }
    // Whatever the reply was, the day turns over and the ad markers get their defaults.
    DailyResets::CheckNewDayAndReset();
    GameManager& c = o->C;
    const auto now = static_cast<std::int64_t>(Now());
    // Only a marker still at 0 is set; one already in the save keeps its time.
    if (c.mLastGoldBoxAdTimestamp_ == 0) c.mLastGoldBoxAdTimestamp_ = now;
    if (c.mLastLegendBoxAdTimestamp_ == 0) c.mLastLegendBoxAdTimestamp_ = now;
    // The endpoint comes last, so a refused one costs nothing but itself: the configuration above
    // stays applied.
    if (!reply || reply->endpoint().empty()) return;
    if (!IsAllowedEndpoint(reply->endpoint())) {
        engine::Log::Warning("Local login data: the endpoint is not an allowed https host; kept the stored one");
        return;
    }
    if (c.mUuidData_) c.mUuidData_->SetEndPoint(reply->endpoint());
}

void ServerConfig::CheckServerConfig(const std::shared_ptr<RespLogin>& reply, bool packaged) {
    const auto o = Owners();
    if (!o || !reply) return;
    GameManager& c = o->C;
    GameRunningData& m = o->M;
    // Creates an empty block if the reply has none. The has_ checks are then false and the lists
    // empty, so the steps clear the old records instead of reading a missing one.
    Syncdata* s = reply->mutable_syncdata();
    // The lambdas capture locals by reference, which works because RunSteps calls them all before
    // it returns.
    RunSteps({
        {"1 login time", [&] { c.mLastLoginTimestamp = reply->lastlogintimestamp(); }},
        {"2 gem wheel",
         [&] {
             // A wheel without both times is stored as null, the same test CheckGemWheelConfig
             // makes for a record that arrives singly.
             const GemWheelConfig& g = s->gemwheelconfig();
             m.mGemWheelConfig_ = s->has_gemwheelconfig() && g.starttime() != 0 && g.endtime() != 0
                                      ? Inside(reply, s->mutable_gemwheelconfig())
                                      : nullptr;
             CheckGemWheel();
         }},
        {"3 custom gift",
         [&] { CheckCustomGift(s->has_customgift() ? Inside(reply, s->mutable_customgift()) : nullptr); }},
        {"4 lucky chest",
         [&] {
             // `packaged` goes on as `keepProgress`: a packaged reply leaves the saved progress of
             // a running window alone, another reply replaces it.
             CheckLuckChestConfig(s->has_luckchestconfig() ? Inside(reply, s->mutable_luckchestconfig()) : nullptr,
                                  true, packaged);
         }},
        {"5 battle pass",
         [&] {
             DailyResets::CheckBattlePassConfig(s->has_battlepassconfig() ? Inside(reply, s->mutable_battlepassconfig())
                                                                          : nullptr);
         }},
        {"6 mails",
         [&] {
             // The `false` starts a new list, so server mails missing from this reply leave the
             // inbox.
             const auto mails = ListOf(s->email());
             CheckEmails(&mails, false);
         }},
        {"7 activities",
         [&] { ServerActivities::CheckActivities(std::make_shared<std::vector<Activity>>(ListOf(s->activity()))); }},
        {"8 notice", [&] { CheckNotice(s->has_notice() ? Inside(reply, s->mutable_notice()) : nullptr); }},
        {"9 payment packs",
         [&] {
             // The pack record is stored first and then handed on as a raw pointer; the model's
             // shared pointer keeps it alive.
             m.mPaymentKAC_ = s->has_kacs() ? Inside(reply, s->mutable_kacs()) : nullptr;
             SaveNeighbours::Get().CheckPaymentKAC(m.mPaymentKAC_.get());
         }},
        {"10 dynamic offers",
         [&] {
             const auto offers = ListOf(s->dynamicoffers());
             CheckDynamicOffers(&offers);
         }},
        {"11 epic lottery",
         [&] {
             CheckEpicLottoData(s->has_epiclottodata2() ? Inside(reply, s->mutable_epiclottodata2()) : nullptr, true,
                                packaged);
         }},
        {"12 cumulative spending",
         [&] {
             CheckTotalPayData(s->has_totalpay() ? Inside(reply, s->mutable_totalpay()) : nullptr, true, packaged);
         }},
        {"13 lucky epic box",
         [&] {
             CheckLuckyEpicBoxData(s->has_luckyepicboxdata() ? Inside(reply, s->mutable_luckyepicboxdata()) : nullptr,
                                   true, packaged);
         }},
        {"14 daily gifts", [&] { CheckDailyGifts(ListOf(s->alldailygifts())); }},
        {"15 super-value gifts", [&] { CheckSuperValueGifts(ListOf(s->supervaluegift())); }},
        {"16 Christmas",
         [&] {
             CheckChristmasData(s->has_christmasdata() ? Inside(reply, s->mutable_christmasdata()) : nullptr, true,
                                packaged);
         }},
        {"17 Spring Festival",
         [&] {
             CheckSpringFestivalData(
                 s->has_springfestivaldata() ? Inside(reply, s->mutable_springfestivaldata()) : nullptr, true,
                 packaged);
         }},
        {"18 timing login", [&] { SaveNeighbours::Get().CheckAndResetTimingloginTimeInfo(); }},
        {"19 timed refresh",
         [&] {
             SaveNeighbours::Get().InitTimedRefreshInfo(s->initializetimedrefreshdataversionliststr(),
                                                        s->timedfreshintevalsecond(),
                                                        s->initializetimedrefreshremoteconfigdatastr());
         }},
    });
}

void ServerConfig::CheckGemWheelConfig(const std::shared_ptr<GemWheelConfig>& config) {
    const auto o = Owners();
    if (!o) return;
    // The model gets the record or null before CheckGemWheel runs, since that reads the
    // configuration from the model alone.
    o->M.mGemWheelConfig_ = config && config->starttime() != 0 && config->endtime() != 0 ? config : nullptr;
    CheckGemWheel();
}

void ServerConfig::CheckGemWheel() {
    const auto o = Owners();
    if (!o) return;
    GameManager& c = o->C;
    GameRunningData& m = o->M;
    // The saved data must exist before it is dereferenced below; a player without any gets an
    // empty record.
    if (!m.mGemWheelData_) m.mGemWheelData_ = std::make_shared<GemWheelData>();
    if (!m.mGemWheelConfig_) {
        m.mGemWheel_ = nullptr;
        RefreshBus::Raise(RefreshGroups::kCheckGemWheel);
        return;
    }
    GemWheelData& saved = *m.mGemWheelData_;
    // The wheel the game shows is put together from two sources: the window and control count from
    // the configuration, the remaining buys and the first-open flag from the save.
    auto wheel = std::make_shared<GemWheel>();
    wheel->set_starttime(m.mGemWheelConfig_->starttime());
    wheel->set_endtime(m.mGemWheelConfig_->endtime());
    wheel->set_gemwheelcontrolcount(m.mGemWheelConfig_->gemwheelcontrolcount());
    wheel->set_remainbuynumber(saved.remainbuynumber());
    wheel->set_isfirstopen(saved.isfirstopen());
    m.mGemWheel_ = wheel;
    bool changed = false;
    // A control count of 0 drops the counted gem spending even when the window is the same;
    // `changed` makes sure this is saved.
    if (wheel->gemwheelcontrolcount() == 0 && c.mConsumeGemCount_.Value() != 0) {
        c.mConsumeGemCount_ = 0;
        changed = true;
    }
    // A start that differs from the saved one is a new wheel. With 1000 saved and 2000 configured,
    // 2000 is stored, the spending returns to 0 and the buys to 5.
    if (wheel->starttime() != saved.saveopentime()) {
        c.mIsFirstOpenGemWheel_ = true;
        saved.set_saveopentime(wheel->starttime());
        if (wheel->starttime() != 0) {
            c.mConsumeGemCount_ = 0;
            saved.set_remainbuynumber(5);
            // The wheel copied the old remaining number above, so the refill has to be written to
            // it as well as to the saved data.
            wheel->set_remainbuynumber(5);
            c.SaveSection("SaveGemWheelData", c.mArchiveData_.get(), true, false);
            c.Sync();
        }
        changed = true;
    }
    // Read after the refill, so a new window shows its 5 buys and not the rest of the last one.
    if (GameManager::USE_BACKEND) m.mGemWheelRemainTimes_ = static_cast<int>(wheel->remainbuynumber());
    if (changed) c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
    RegisterRefreshAt(c, "GemWheelData", wheel->endtime(), "gem_wheel");
    RefreshBus::Raise(RefreshGroups::kCheckGemWheel);
}

void ServerConfig::CheckCustomGift(const std::shared_ptr<CustomGift>& customGift) {
    const auto o = Owners();
    if (!o) return;
    // A gift without both times is treated as no gift: the slot is emptied and no refresh is
    // registered, but the UI is still told.
    if (customGift && customGift->starttime() != 0 && customGift->endtime() != 0) {
        o->M.mCustomGift_ = customGift;
        RegisterRefreshAt(o->C, "CustomGiftData", customGift->endtime(), "custom_gift");
    } else {
        o->M.mCustomGift_ = nullptr;
    }
    RefreshBus::Raise(RefreshGroups::kCheckCustomGift);
}

void ServerConfig::CheckLuckChestConfig(const std::shared_ptr<LuckChestConfig>& config, bool autoPop,
                                        bool keepProgress) {
    const auto o = Owners();
    if (!o) return;
    GameManager& c = o->C;
    const bool valid = config && config->luckychestactivitystarttime() != 0 && config->luckychestactivityendtime() != 0;
    o->M.mLuckChestConfig_ = valid ? config : nullptr;
    if (valid) {
        // The configuration gives milliseconds and the controller keeps whole seconds, so 1999500
        // becomes 1999.
        c.mLuckyChestStartTime = static_cast<std::int64_t>(config->luckychestactivitystarttime() / 1000);
        c.mLuckyChestEndTime = static_cast<std::int64_t>(config->luckychestactivityendtime() / 1000);
        const auto start = static_cast<std::int64_t>(config->luckychestactivitystarttime());
        // The remembered id is compared with the start in milliseconds, not with the seconds
        // stored above. While it is 0, the record's own id is used in its place.
        if (c.mLuckChestID_ == 0) c.mLuckChestID_ = static_cast<std::int64_t>(config->luckychestid());
        if (c.mLuckChestID_ == start) {
            if (!keepProgress) {
                c.mLuckyChestRecordIndexDic.clear();
                c.mLuckyChestIndex = static_cast<int>(config->luckychestindex());
                // The two lists are read in pairs, so only the shorter length is used. Rewards 4
                // and 7 with UI indexes 2 and 0 give the entries 2 to 4 and 0 to 7.
                const int pairs = std::min(config->rewardindex_size(), config->clientuiindex_size());
                for (int i = 0; i < pairs; ++i)
                    c.mLuckyChestRecordIndexDic[static_cast<int>(config->clientuiindex(i))] =
                        static_cast<int>(config->rewardindex(i));
            }
        } else {
            c.mLuckyChestRecordIndexDic.clear();
            c.mLuckChestID_ = start;
            // In a new window no chest index is set yet, which is held as -1, and the recorded
            // rewards are empty.
            c.mLuckyChestIndex = -1;
            c.Sync();
        }
        // The event wants milliseconds again; the part below a second is gone, so an end of
        // 1999500 fires at 1999000.
        RegisterRefreshAt(c, "LuckyChestData", static_cast<std::uint64_t>(c.mLuckyChestEndTime) * 1000, "luck_chest");
        c.SaveSection("SaveLuckyChestData", c.mArchiveData_.get(), true, false);
    }
    RefreshBus::Raise(RefreshGroups::kCheckLuckyChest, autoPop ? "" : "noPop");
}

void ServerConfig::CheckDynamicOffers(const std::vector<DynamicOffer>* offers) {
    const auto o = Owners();
    if (!o) return;
    // Null offers leave the model without a list, while an empty vector leaves an empty one.
    o->M.mDynamicOfferList = nullptr;
    if (offers) {
        auto sorted = std::make_shared<std::vector<DynamicOffer>>(*offers);
        // Sorts a copy and leaves the caller's order alone; offers with the same posindex keep the
        // order they came in.
        std::stable_sort(sorted->begin(), sorted->end(),
                         [](const DynamicOffer& a, const DynamicOffer& b) { return a.posindex() < b.posindex(); });
        o->M.mDynamicOfferList = sorted;
        if (!sorted->empty()) {
            const auto first = std::min_element(sorted->begin(), sorted->end(),
                                                [](const auto& a, const auto& b) { return a.endtime() < b.endtime(); });
            // Offers end in seconds, so the time is multiplied for the millisecond event. The
            // first offer to end triggers a fresh copy of the whole list.
            RegisterRefreshAt(o->C, "DynamicOfferData", first->endtime() * 1000, "dynamic_offer");
        }
    }
    RefreshBus::Raise(RefreshGroups::kCheckDynamicOffers);
}

void ServerConfig::CheckEpicLottoData(const std::shared_ptr<EpicLotto>& lotto, bool autoPop, bool keepProgress) {
    // The four event windows that follow share CheckWindow too, so a change there reaches all
    // five.
    CheckWindow(EpicLottoWindow(), lotto, autoPop, keepProgress);
}

void ServerConfig::CheckTotalPayData(const std::shared_ptr<TotalPay>& tPay, bool autoPop, bool keepProgress) {
    CheckWindow(TotalPayWindow(), tPay, autoPop, keepProgress);
}

void ServerConfig::CheckLuckyEpicBoxData(const std::shared_ptr<LuckyEpicBox>& data, bool autoPop, bool keepProgress) {
    CheckWindow(LuckyEpicBoxWindow(), data, autoPop, keepProgress);
}

void ServerConfig::CheckChristmasData(const std::shared_ptr<Christmas>& data, bool autoPop, bool keepProgress) {
    // The window is built on the first call and reused. A new Christmas window empties item row
    // 50.
    static const auto w = ExchangeWindow(&GameRunningData::mChristmasData, &GameManager::mChristmasId_,
                                         &GameManager::mChristmasExchangeTimes_, 50, "ChristmasData", "christmas",
                                         "SaveChristmasData", RefreshGroups::kCheckChristmasData);
    CheckWindow(w, data, autoPop, keepProgress);
}

void ServerConfig::CheckSpringFestivalData(const std::shared_ptr<SpringFestival>& data, bool autoPop,
                                           bool keepProgress) {
    // Works as the Christmas window does, with its own id, exchange list and save section, and
    // item row 61 to empty.
    static const auto w =
        ExchangeWindow(&GameRunningData::mSpringFestivalData, &GameManager::mSpringFestivalId_,
                       &GameManager::mSpringFestivalExchangeTimes_, 61, "SpringFestivalData", "spring_festival",
                       "SaveSpringFestivalData", RefreshGroups::kCheckSpringFestivalData);
    CheckWindow(w, data, autoPop, keepProgress);
}

void ServerConfig::CheckDailyGifts(const std::vector<DailyGifts>& gifts) {
    // The list is replaced as a whole, and an empty one is stored as an empty list, not as null.
    if (const auto o = Owners()) o->M.mDailyGiftsList = std::make_shared<std::vector<DailyGifts>>(gifts);
    RefreshBus::Raise(RefreshGroups::kCheckDailyGift_Refresh);
}

void ServerConfig::CheckSuperValueGifts(const std::vector<KAC>& gifts) {
    // Like the daily gifts, with the refresh raised even when there is no controller to store the
    // list in.
    if (const auto o = Owners()) o->M.mSuperValueGiftsList = std::make_shared<std::vector<KAC>>(gifts);
    RefreshBus::Raise(RefreshGroups::kCheckSuperValueGift_Refresh);
}

void ServerConfig::CheckHorseRaceLampData(const std::shared_ptr<HorseRaceLampInfo>& data) {
    const auto o = Owners();
    if (!o) return;
    engine::Log::Infof("Horse race lamp messages: {}", data ? data->msg_size() : 0);
    // Null is stored too and takes the messages away; the count logged above is then 0.
    o->M.mHorseRaceLampInfo_ = data;
    RefreshBus::Raise(RefreshGroups::kCheckHorseRaceLamp);
}

void ServerConfig::CheckEmails(const std::vector<Email>* emails, bool add) {
    const auto o = Owners();
    if (!o) return;
    GameRunningData& m = o->M;
    // A new list is made instead of clearing the old one, so code still holding the former pointer
    // keeps its mails. With `add` the held list is extended in place.
    if (!add || !m.mEmails_) m.mEmails_ = std::make_shared<std::vector<Email>>();
    if (emails) {
        for (const Email& mail : *emails) {
            // A faulty mail is left out by itself; the rest of the batch still arrives.
            if (const char* fault = MailFault(mail)) {
                engine::Log::Warningf("CheckEmails: a server mail with {} is skipped", fault);
                continue;
            }
            if (m.mDeletedServerMailIds_.contains(mail.id())) continue;
            // Checked against the growing list, so repeats inside one batch are caught as well:
            // adding A, B, B to a held A gives A, B. The copy held first stays.
            const bool held = std::any_of(m.mEmails_->begin(), m.mEmails_->end(),
                                          [&mail](const Email& e) { return e.id() == mail.id(); });
            if (!held) m.mEmails_->push_back(mail);
        }
    }
    // Set even when no mail was added, because it marks the check and not an arrival.
    o->C.mLastCheckEmailFrame = engine::Time::frameCount();
    RefreshBus::Raise(RefreshGroups::kRefreshMailTips);
}

void ServerConfig::CheckNotice(const std::shared_ptr<Notice>& notice) {
    const auto o = Owners();
    if (!o) return;
    GameManager& c = o->C;
    GameRunningData& m = o->M;
    if (notice) {
        const std::uint32_t type = notice->type();
        // Only a type 1 notice is shown again once seen: a seen log-out notice (type 2) must not log the player out
        // at every start.
        if (type != 1 && !c.mNoticeMsg_.empty() && notice->msg() == c.mNoticeMsg_) return;
        // Types 1 and 3 do not enter the remembered message. The others are saved on arrival,
        // before they are shown, so the same text is turned away at the next start.
        if (type != 1 && type != 3 && c.mNoticeMsg_ != notice->msg()) {
            c.mNoticeMsg_ = notice->msg();
            c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
        }
        // A notice with the text already held changes nothing, so the dirty flag is not raised a
        // second time for it.
        if (m.mNotice_ && m.mNotice_->msg() == notice->msg()) return;
    }
    // Null gets here as well: it clears the held notice and marks the change for the UI.
    m.mNotice_ = notice;
    m.mIsDirtyNotice_ = true;
    RefreshBus::Raise(RefreshGroups::kBACK_END_REFRESH);
}

}  // namespace game
