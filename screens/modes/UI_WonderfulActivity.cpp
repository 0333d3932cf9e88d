/*
 * Lists the timed events in one menu, each with its countdown, coming cover and hint mark, and
 * opens the matching window on a click. A static table describes the entries, and mData holds
 * their times under the same index. Init wires each entry and subscribes it to its refresh group;
 * those events only update mData, and Refresh later redraws and sorts the entries from it. The
 * timed login and novice entries stand outside the table and are handled by hand. The main menu is
 * hidden while the window lives and brought back in OnDestroy.
 */
#include "screens/modes/UI_WonderfulActivity.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/extenders/UI_Gray.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

using EventData = UI_WonderfulActivity::EventData;

// What sets one timed entry apart: its data, its window and the rules of its click and mark.
struct UI_WonderfulActivity::Entry {
    // Completes the names of the entry object and its children, so it must match the template
    // exactly.
    const char* suffix;
    // An event in this group makes the window read the entry's data again.
    const char* group;
    const char* window;      // null: the big box turns the menu to the shop instead
    const char* clickEvent;  // tracked on every click with data; null for none
    EventData (*read)(const GameManager&);
    bool (*mark)(const GameManager&);  // null: the mark stays hidden
    bool coverOutside;                 // a click outside the event's time shows the coming cover
    bool clearsMark;                   // a click clears the custom gift's mark flag
};

namespace {

constexpr const char* kPrefix = "WonderfulActivity_Item_";
constexpr const char* kTimingLogin = "TimingLogin";
constexpr const char* kTaskNovice = "TaskNovice";
constexpr float kEmptyWidth = 100;

// A null record becomes an entry that does not exist, which Refresh hides and Click ignores.
template <class Record>
EventData Times(const std::shared_ptr<Record>& r) {
    return r ? EventData{true, r->starttime(), r->endtime()} : EventData{};
}

// The cast lets the table's readers, which take a const GameManager, reach the running data.
const GameRunningData& ModelOf(const GameManager& gm) {
    return *const_cast<GameManager&>(gm).GetRunningData();
}

// The position in this table is also the index into mData and the one captured by the click and
// refresh callbacks. The lambdas capture nothing, which is what lets them be stored as plain
// function pointers.
const std::array<UI_WonderfulActivity::Entry, 6>& Entries() {
    static const std::array<UI_WonderfulActivity::Entry, 6> entries{{
        {"LootEpic", RefreshGroups::kCheckEpicLotto, WindowNames::kUI_OfferGift_LootEpic, "Epictreasure_click",
         [](const GameManager& gm) { return Times(ModelOf(gm).mEpicLotto); }, nullptr, true, false},
        {"GemWheel", RefreshGroups::kCheckGemWheel, WindowNames::kUI_GemWheel, "Gemturntable_click",
         [](const GameManager& gm) { return Times(ModelOf(gm).mGemWheel_); },
         [](const GameManager& gm) { return gm.mIsFirstOpenGemWheel_; }, false, false},
        {"TotalPay", RefreshGroups::kCheckmTotalPayData, WindowNames::kUI_OfferGift_TotalPay, nullptr,
         [](const GameManager& gm) { return Times(ModelOf(gm).mTotalPayData); },
         [](const GameManager& gm) { return gm.IsShowTotalPayMark; }, false, false},
        // The lucky chest's times are the controller's seconds.
        {"LuckyChest", RefreshGroups::kCheckLuckyChest, WindowNames::kUI_LuckyChest, "TechnologyBox_click",
         [](const GameManager& gm) {
             if (!ModelOf(gm).mLuckChestConfig_) return EventData{};
             // Times are compared in milliseconds, so 1700 s becomes 1700000. A negative time is
             // raised to 0 first, since the unsigned cast would otherwise turn it into a huge one.
             return EventData{true,
                              static_cast<std::uint64_t>(std::max<std::int64_t>(0, gm.mLuckyChestStartTime)) * 1000,
                              static_cast<std::uint64_t>(std::max<std::int64_t>(0, gm.mLuckyChestEndTime)) * 1000};
         },
         [](const GameManager& gm) { return gm.IsShowLuckyChestMark(); }, false, false},
        {"CustomGift", RefreshGroups::kCheckCustomGift, WindowNames::kUI_OfferGift_Custom, nullptr,
         [](const GameManager& gm) { return Times(ModelOf(gm).mCustomGift_); },
         [](const GameManager& gm) { return gm.mCustomGiftBtnMarkTag_; }, false, true},
        {"BigBox", RefreshGroups::kCheckLuckyEpicBoxData, nullptr, nullptr,
         [](const GameManager& gm) { return Times(ModelOf(gm).mLuckyEpicBoxData); },
         [](const GameManager& gm) { return gm.CanEpicBoxRewardGet(); }, false, false},
    }};
    return entries;
}

// The big box's mark has no suffix in its name; "GemWheel" gives "Mark_Hint_GemWheel".
std::string MarkName(const std::string& suffix) {
    return suffix == "BigBox" ? "Mark_Hint_" : "Mark_Hint_" + suffix;
}

engine::Transform* Child(engine::GameObject* entry, const std::string& name) {
    if (!entry) return nullptr;
    // Passing true takes in inactive objects as well, which is needed because covers, marks and
    // whole entries are hidden and must be found again to be shown.
    for (engine::Transform* t : entry->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

void ShowChild(engine::GameObject* entry, const std::string& name, bool shown) {
    if (engine::Transform* t = Child(entry, name)) UI_WindowBase::SetShown(t, shown);
}

// InvokeRefreshEvent takes the argument before the group, the reverse of this helper.
void Fire(const std::string& group, const std::string& argument) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
}

}  // namespace

// Reads both formats once, from the epic lotto's labels, and they then serve every entry. This has
// to happen before the first Refresh, which overwrites those labels with finished text. Without a
// label the format is "{0}", the bare time.
const std::string& UI_WonderfulActivity::TimeFmtStr() {
    if (!formatsRead_) {
        formatsRead_ = true;
        engine::GameObject* lotto = EntryObject("LootEpic");
        engine::Transform* remaining = Child(lotto, "Text_RemainingTime_LootEpic");
        engine::Transform* coming = Child(lotto, "Text_Coming_Time_LootEpic");
        mRemaingTimeFmtStr = remaining ? WidgetSupport::LabelFormat(remaining->GetComponent<engine::Text>()) : "{0}";
        mRemaingOpenTimeFmtStr = coming ? WidgetSupport::LabelFormat(coming->GetComponent<engine::Text>()) : "{0}";
    }
    return mRemaingTimeFmtStr;
}

const std::string& UI_WonderfulActivity::TimeOpenFmtStr() {
    // Called for its side effect of filling both formats.
    TimeFmtStr();
    return mRemaingOpenTimeFmtStr;
}

engine::GameObject* UI_WonderfulActivity::EntryObject(const std::string& suffix) const {
    engine::Transform* t = Child(const_cast<UI_WonderfulActivity*>(this)->gameObject(), kPrefix + suffix);
    return t ? t->gameObject() : nullptr;
}

void UI_WonderfulActivity::Init() {
    mGm = LiveGameManager();
    RegisterBackKey([this] { Leave(); });
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Leave(); });
    CheckNotch();
    UI_Manager::ResetWindowsSortingOder(1);
    TimeFmtStr();
    const auto& entries = Entries();
    // Sized before any callback is registered, since the callbacks write to mData by index.
    mData.assign(entries.size(), EventData{});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (mGm) mData[i] = entries[i].read(*mGm);
        engine::GameObject* entry = EntryObject(entries[i].suffix);
        if (auto* button = entry ? entry->GetComponent<engine::Button>() : nullptr)
            button->onClick().AddListener([this, i] { Click(i); });
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->RegisterRefreshEvent(
                gameObject(),
                [this, i](const std::string&) {
                    // Only the data changes here; the entry is redrawn at the next Refresh.
                    if (mGm) mData[i] = Entries()[i].read(*mGm);
                },
                entries[i].group);
    }
    // The epic lotto has no mark rule, so nothing in Refresh touches its mark and this keeps it
    // hidden. The gem wheel's mark is decided again by each Refresh.
    ShowChild(EntryObject("LootEpic"), MarkName("LootEpic"), false);
    ShowChild(EntryObject("GemWheel"), MarkName("GemWheel"), false);
    if (engine::GameObject* login = EntryObject(kTimingLogin)) {
        if (auto* button = login->GetComponent<engine::Button>())
            button->onClick().AddListener([this] {
                // The login window fills its rows only when both gifts are there, so the click
                // asks for both as well.
                if (mGm && mGm->NoonTimingLoginKAC() && mGm->NightTimingLoginKAC())
                    WidgetSupport::OpenPopUpObject(WindowNames::kUI_TimingLogin);
            });
        ShowChild(login, std::string("Text_RemainingTime_") + kTimingLogin, false);
    }
    // The novice tasks are wired and never shown.
    if (engine::GameObject* novice = EntryObject(kTaskNovice)) {
        if (auto* button = novice->GetComponent<engine::Button>())
            button->onClick().AddListener([] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_TaskNovice); });
        novice->SetActive(false);
    }
    if (mGm) mGm->ShowOrHideMainMenu(false);
    Refresh();
}

// On a screen with a notch, moves the popup and the upper bar down and gives the spacer item the
// same height. The offset is taken from the current position, so a second call would move them
// again: y 0 with an offset of 60 goes to -60, then to -120.
void UI_WonderfulActivity::CheckNotch() {
    if (!mGm || !NimboSdk::Instance().HasNotch()) return;
    const float offset = mGm->mNotchAdaptY_;
    for (const auto& part : {Popup, Upper})
        if (part) {
            engine::Transform* t = part->transform();
            const engine::Vector3 p = t->localPosition();
            t->SetLocalPosition({p.x, p.y - offset, p.z});
        }
    if (EmptyItem) {
        EmptyItem->SetActive(true);
        if (auto* rect = EmptyItem->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({kEmptyWidth, offset});
    }
}

void UI_WonderfulActivity::Update() {
    // The periodic pass keeps the countdowns moving and lets entries start or end without any
    // event.
    if (mIsNeedCheck || engine::Time::frameCount() % kRefreshFrames == 0) Refresh();
}

void UI_WonderfulActivity::Refresh() {
    // Both lists are rebuilt on each pass, as an entry moves from coming to running once its start
    // is reached.
    mPreviewList.clear();
    mCurrentList.clear();
    mIsNeedCheck = false;
    const std::uint64_t now = ServerClock::GetTimeStamp(true);
    for (std::size_t i = 0; i < Entries().size(); ++i) RefreshEntry(i, now);
    engine::GameObject* login = EntryObject(kTimingLogin);
    if (login) {
        // The timed login has no start or end here; it shows while both gifts are configured.
        login->SetActive(mGm && mGm->NoonTimingLoginKAC() && mGm->NightTimingLoginKAC());
        ShowChild(login, std::string("Mark_Hint_") + kTimingLogin, mGm && mGm->IsShowTimingLoginMark);
    }
    using Stamped = std::pair<engine::GameObject*, std::uint64_t>;
    // The lists are keyed by entry, so they are copied out to be sorted by time. Running events go
    // by end, the soonest first; coming ones by start, the latest first. Ends of 500 and 300 give
    // 300, 500, and starts of 700 and 900 give 900, 700.
    std::vector<Stamped> running(mCurrentList.begin(), mCurrentList.end());
    std::vector<Stamped> coming(mPreviewList.begin(), mPreviewList.end());
    std::sort(running.begin(), running.end(), [](const Stamped& a, const Stamped& b) { return a.second < b.second; });
    std::sort(coming.begin(), coming.end(), [](const Stamped& a, const Stamped& b) { return a.second > b.second; });
    mSortedList.clear();
    // The timed login leads the list whenever its object exists, even while it is inactive.
    if (login) mSortedList.emplace_back(login);
    for (const auto& [entry, stamp] : running) mSortedList.emplace_back(entry);
    for (const auto& [entry, stamp] : coming) mSortedList.emplace_back(entry);
    // Numbering starts at 1, so index 0 is left to a child that is not sorted here.
    for (std::size_t i = 0; i < mSortedList.size(); ++i)
        mSortedList[i]->transform()->SetSiblingIndex(static_cast<int>(i) + 1);
}

void UI_WonderfulActivity::RefreshEntry(std::size_t i, std::uint64_t now) {
    const Entry& e = Entries()[i];
    engine::GameObject* entry = EntryObject(e.suffix);
    if (!entry) return;
    const EventData& d = mData[i];
    // An entry without data joins neither list, so it gets no place in the order.
    if (!d.exists) {
        entry->SetActive(false);
        return;
    }
    const std::string suffix = e.suffix;
    // With start 1000 and end 2000, the entry is coming at 999, running from 1000 and hidden from
    // 2001.
    const bool coming = now < d.start;
    if (engine::Transform* cover = Child(entry, "Bg_Coming_" + suffix)) {
        auto* gray = cover->GetComponent<UI_Gray>();
        // Added the first time the cover is met; later passes find it on the object.
        if (!gray) gray = cover->gameObject()->AddComponent<UI_Gray>();
        if (gray) gray->SetGray(coming, true);
        UI_WindowBase::SetShown(cover, coming);
    }
    std::string left;
    // While the server clock is unknown the labels keep their text.
    const bool clock = ServerClock::NetTimeValid();
    if (coming) {
        ServerClock::GetRemainingTimeStr(d.start, left);
        if (engine::Transform* t = Child(entry, "Text_Coming_Time_" + suffix); t && clock)
            WidgetSupport::SetText(t->GetComponent<engine::Text>(), ScreenControls::FormatText(TimeOpenFmtStr(), left));
        // The stamp is the sort key: the start for a coming event, the end for a running one.
        mPreviewList[entry] = d.start;
    } else {
        ServerClock::GetRemainingTimeStr(d.end, left);
        if (engine::Transform* t = Child(entry, "Text_RemainingTime_" + suffix); t && clock)
            WidgetSupport::SetText(t->GetComponent<engine::Text>(), ScreenControls::FormatText(TimeFmtStr(), left));
        mCurrentList[entry] = d.end;
    }
    // A coming event never shows its mark, whatever its rule says.
    if (e.mark && mGm) ShowChild(entry, MarkName(suffix), !coming && e.mark(*mGm));
    // An ended event is hidden but still sorted.
    entry->SetActive(d.end >= now);
}

void UI_WonderfulActivity::Click(std::size_t i) {
    if (i >= Entries().size() || !mGm) return;
    const Entry& e = Entries()[i];
    engine::GameObject* entry = EntryObject(e.suffix);
    // Read afresh, so the click is judged by the manager's present data and not by what the last
    // refresh stored.
    mData[i] = e.read(*mGm);
    const EventData& d = mData[i];
    if (!d.exists) {
        if (entry) entry->SetActive(false);
        return;
    }
    // Cleared ahead of the time check, so a click on a gift that has not started clears it too.
    if (e.clearsMark) mGm->mCustomGiftBtnMarkTag_ = false;
    if (e.clickEvent) NimboSdk::Instance().TrackEvent(e.clickEvent, "");
    const std::uint64_t now = ServerClock::GetTimeStamp(true);
    // The end itself already counts as outside: with an end of 2000, a click at 2000 opens
    // nothing.
    if (now < d.start || now >= d.end) {
        // The cover comes up both before the start and after the end, and stays until the next
        // Refresh decides again.
        if (e.coverOutside) ShowChild(entry, std::string("Bg_Coming_") + e.suffix, true);
        return;
    }
    if (e.window) {
        WidgetSupport::OpenPopUpObject(e.window);
        return;
    }
    // Only the big box, the one entry without a window, gets this far. The menu closes, then the
    // two events are sent in this order, the page before the scroll within the shop.
    Leave();
    Fire(RefreshGroups::kTopbar_SkipToPage, "0");
    Fire(RefreshGroups::kUpdateShopUI_ScrollTo, "4");
}

void UI_WonderfulActivity::Leave() {
    // The back key, the back button and the big box all end here, and only the first call closes
    // the window.
    if (closed_) return;
    closed_ = true;
    if (mGm) RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_WonderfulActivity::OnDestroy() {
    // Set here too, because the window can be destroyed without Leave having run.
    closed_ = true;
    // Asks for the manager again, as the pointer kept since Init may no longer be valid during
    // teardown.
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
    // Removes the callbacks Init registered for this object, which capture this window.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_WonderfulActivity_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_WonderfulActivity);

}  // namespace game
