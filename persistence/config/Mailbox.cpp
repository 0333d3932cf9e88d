/*
 * Keeps mails as copies in four model lists (local, server, combined and viewed) and carries out
 * what deleting one entails. Emails rebuilds the combined list from the local and server ones, and
 * GetEmailIDs reads it as last built. A deletion has two steps: Record applies the bookkeeping
 * held in a local mail's id to the controller, then Remove takes the mail out of the lists and
 * reports whether it came from the server. The delete methods choose their saves from those two
 * results. RefreshNotice stands apart: it shows the server notice and, for some types, logs out
 * and reloads the splash scene.
 */
#include "persistence/config/Mailbox.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "persistence/ArchiveData.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/UuidArchiveData.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {
namespace {

// Callers get a mutable reference to one shared list, so it is emptied on each call to drop
// whatever an earlier caller put in.
std::vector<Email>& Empty() {
    static std::vector<Email> none;
    none.clear();
    return none;
}

// Empty parts are kept and there is at least one part, so index 0 always exists: "a::b" gives "a",
// "" and "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// Succeeds only when the whole text is a number that fits T: "12" passes, while "12x", an empty
// text and an overflow fail. A minus sign fails for unsigned types.
template <class T>
bool Parse(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The lists hold copies, so a mail is the same mail when every field matches.
bool Same(const Email& a, const Email& b) {
    // The ids are compared first, so mails with different ids are not serialized.
    return a.id() == b.id() && a.SerializeAsString() == b.SerializeAsString();
}

bool Holds(const std::vector<Email>& list, const Email& mail) {
    return std::any_of(list.begin(), list.end(), [&mail](const Email& e) { return Same(e, mail); });
}

// Erases the first match only; a second equal copy would stay.
void RemoveFrom(std::vector<Email>& list, const Email& mail) {
    const auto it = std::find_if(list.begin(), list.end(), [&mail](const Email& e) { return Same(e, mail); });
    if (it != list.end()) list.erase(it);
}

bool StartsWith(const std::string& id, std::string_view prefix) {
    return id.starts_with(prefix);
}

// What the local mail's id recorded.
enum class Recorded { kNothing, kMonthCard, kVip, kFeedback, kTicket };

// Reads the kind from the id's prefix and the details from the parts after it. A malformed id, or
// one whose entry is already gone, returns kNothing and leaves the controller unchanged.
Recorded Record(GameManager& c, const std::string& id) {
    if (StartsWith(id, "LocalMC") || StartsWith(id, "LocalDMC")) {
        const auto parts = Split(id, ':');
        int day = 0;
        if (parts.size() != 2 || !Parse(parts[1], day) || day < 0) return Recorded::kNothing;
        int& bits = StartsWith(id, "LocalMC") ? c.MonthCardRewardIndexes : c.DistinguishedMonthCardRewardIndexes;
        // The day wraps into 32 bits, so day 33 sets bit 1. The shift is done unsigned because bit
        // 31 is the sign bit of the stored int.
        bits = static_cast<int>(static_cast<std::uint32_t>(bits) | (1u << (day % 32)));
        return Recorded::kMonthCard;
    }
    if (StartsWith(id, "LocalReward2")) {
        c.mIsNeedVipCompensation = false;
        return Recorded::kVip;
    }
    if (StartsWith(id, "LocalReward1")) {
        const auto parts = Split(id, ':');
        int k = 0;
        if (parts.size() < 3 || !Parse(parts[2], k)) return Recorded::kNothing;
        // The id carries the feedback count, not the amount paid, so the first order that yields
        // this count is the one erased.
        const auto it = std::find_if(c.mPayOrders.begin(), c.mPayOrders.end(),
                                     [k](std::int64_t cents) { return Mailbox::FeedbackCount(cents) == k; });
        if (it == c.mPayOrders.end()) return Recorded::kNothing;
        c.mPayOrders.erase(it);
        return Recorded::kFeedback;
    }
    if (StartsWith(id, "LocalReward3")) {
        // The day stands after the first dash and before the colon: "LocalReward3-7:x" gives 7.
        // Erasing also tests for presence, so a ticket already used up returns kNothing.
        const auto parts = Split(Split(id, ':')[0], '-');
        std::uint64_t day = 0;
        if (parts.size() < 2 || !Parse(parts[1], day) || !c.mVipMovieTickets.erase(day)) return Recorded::kNothing;
        return Recorded::kTicket;
    }
    return Recorded::kNothing;
}

// Takes the mail out of the four lists; a server mail's id is remembered. True when it was a server mail.
bool Remove(GameRunningData& m, const Email& mail) {
    bool server = false;
    // Only a mail found in the server list enters the deleted ids. This has to be tested before
    // the mail is erased from that list.
    if (m.mEmails_ && Holds(*m.mEmails_, mail)) {
        RemoveFrom(*m.mEmails_, mail);
        m.mDeletedServerMailIds_.insert(mail.id());
        server = true;
    }
    RemoveFrom(m.mLocalEmails_, mail);
    RemoveFrom(m.mAllEmails, mail);
    RemoveFrom(m.mViewedEmails_, mail);
    return server;
}

}  // namespace

std::vector<Email>& Mailbox::Emails() {
    const auto o = SaveLink::Owners();
    if (!o) return Empty();
    GameRunningData& m = o->M;
    // Local mails come first. The result is the model's own list, so another call or a deletion
    // invalidates iterators and references into it.
    m.mAllEmails.assign(m.mLocalEmails_.begin(), m.mLocalEmails_.end());
    if (m.mEmails_) m.mAllEmails.insert(m.mAllEmails.end(), m.mEmails_->begin(), m.mEmails_->end());
    return m.mAllEmails;
}

std::shared_ptr<std::vector<Email>> Mailbox::NetEmails() {
    const auto o = SaveLink::Owners();
    return o ? o->M.mEmails_ : nullptr;
}

std::vector<Email>& Mailbox::LocalEmailList() {
    const auto o = SaveLink::Owners();
    if (!o) return Empty();
    // Queued for the next frame, by which time changes the caller makes to the returned list right
    // away are in place.
    o->C.PushActionNextFrame([] { RefreshBus::Raise(RefreshGroups::kRefreshMailTips); });
    return o->M.mLocalEmails_;
}

std::vector<Email>& Mailbox::ViewedEmails() {
    const auto o = SaveLink::Owners();
    return o ? o->M.mViewedEmails_ : Empty();
}

void Mailbox::AddEmailToViewed(const Email& mail) {
    const auto o = SaveLink::Owners();
    if (o && !Holds(o->M.mViewedEmails_, mail)) o->M.mViewedEmails_.push_back(mail);
}

int Mailbox::FeedbackCount(std::int64_t cents) {
    // Rounded, because a product such as 0.29 * 100 can lie just below 29 and would be cut to 28.
    // Only whole units count: with 50 cents a unit, 120 cents make 2 units, which are then
    // multiplied by the ratio.
    const auto perUnit = static_cast<std::int64_t>(std::lround(GameManager::PayFeedback * 100));
    if (perUnit <= 0) return 0;
    return GameManager::FeedBackRatio * static_cast<int>(cents / perUnit);
}

void Mailbox::DeleteEmail(const Email& email, bool checkLocalMC) {
    const auto o = SaveLink::Owners();
    if (!o) return;
    GameManager& c = o->C;
    // A copy: the argument may live in one of the lists it is erased from.
    const Email mail = email;  // NOLINT(performance-unnecessary-copy-initialization)
    // Only the game's own mails carry bookkeeping in their id; a server mail named like one is just a mail.
    const Recorded what = checkLocalMC && Holds(o->M.mLocalEmails_, mail) ? Record(c, mail.id()) : Recorded::kNothing;
    // Record has run before Remove, because the test for a local mail needs the mail still in its
    // list.
    switch (what) {
        case Recorded::kMonthCard:
            c.Sync();
            c.SaveSection("SaveMonthCardInfo", c.mArchiveData_.get(), true, false);
            break;
        case Recorded::kVip:
            c.SetIsNeedVipCompensation(false);
            c.Sync();
            break;
        case Recorded::kFeedback:
            c.SaveOtherInfo(c.mArchiveData_.get(), true, true);
            c.Sync();
            break;
        case Recorded::kTicket:
            c.Sync();
            break;
        case Recorded::kNothing:
            break;
    }
    if (Remove(o->M, mail)) c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
}

void Mailbox::DeleteEmails(const std::vector<Email>& emails, bool CheckLocakMC) {
    const auto o = SaveLink::Owners();
    if (!o) return;
    GameManager& c = o->C;
    bool changed = false;
    bool server = false;
    for (const Email& mail : emails) {
        if (CheckLocakMC && Holds(o->M.mLocalEmails_, mail)) {
            const Recorded what = Record(c, mail.id());
            changed = changed || what == Recorded::kMonthCard || what == Recorded::kFeedback;
        }
        // Remove stands on the left so that it runs for every mail; with the operands swapped, the
        // first server mail would stop the removal of the rest.
        server = Remove(o->M, mail) || server;
    }
    // One sync and one round of saves serve the whole batch. This branch saves the other info too,
    // so a batch that also held server mails needs nothing more.
    if (changed) {
        c.Sync();
        c.SaveOtherInfo(c.mArchiveData_.get(), true, true);
        c.SaveSection("SaveMonthCardInfo", c.mArchiveData_.get(), true, true);
    } else if (server) {
        c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
    }
}

std::vector<std::string> Mailbox::GetEmailIDs() {
    const auto o = SaveLink::Owners();
    // With no mails the result is one empty string, not an empty vector.
    if (!o || o->M.mAllEmails.empty()) return {std::string()};
    std::vector<std::string> ids;
    for (const Email& e : o->M.mAllEmails) ids.push_back(e.id());
    return ids;
}

std::shared_ptr<Notice> Mailbox::NoticeInfo() {
    const auto o = SaveLink::Owners();
    return o ? o->M.mNotice_ : nullptr;
}

void Mailbox::RefreshNotice() {
    const auto o = SaveLink::Owners();
    if (!o) return;
    GameManager& c = o->C;
    GameRunningData& m = o->M;
    if (!m.mIsDirtyNotice_ || !m.mNotice_) return;
    // Lowered before the notice is handled, so later calls do nothing until it is marked dirty
    // again.
    m.mIsDirtyNotice_ = false;
    // A shared copy of its own, captured by the callback below, keeps the notice alive if the
    // model drops or replaces it during the load.
    const std::shared_ptr<Notice> notice = m.mNotice_;
    const std::uint32_t type = notice->type();
    if (type == 0) {
        if (!notice->msg().empty()) SaveNeighbours::Get().ShowNotice(notice->msg(), type);
        return;
    }
    if (type == 3) {
        SaveNeighbours::Get().ShowNotice(notice->msg(), type);
        // Stored in seconds: 1,767,225,600,000 ms become 1,767,225,600.
        c.mLastUpdateTipTimestamp = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true) / 1000);
        c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
        return;
    }
    // Type 2 goes on with or without a text, type 1 only with one; the remaining types end here.
    if (type != 2 && (type != 1 || notice->msg().empty())) return;
    c.Logout();
    c.SaveArchiveData(true);
    // The reload ends this controller (type 2 destroys it), and with it the hooks that would write the files.
    if (c.mArchiveData_) c.mArchiveData_->SaveIfDirty();
    if (c.mUuidData_) c.mUuidData_->SaveIfDirty();
    GameManager::IsCanPlay = false;
    // The controller may be destroyed while the scene loads, so the callback holds this reference
    // and tests it instead of keeping a plain pointer.
    const engine::Ref<GameManager> controller(&c);
    const auto load = engine::SceneManager::LoadSceneAsync("Scene_Splash", engine::LoadSceneMode::Single);
    const auto shown = [controller, notice, type](engine::AsyncOperation*) {
        if (!controller) return;
        controller->SetEnabled(false);
        SaveNeighbours::Get().ShowNotice(notice->msg(), type);
        // Comes last because it destroys the controller used above. For type 1 the controller
        // stays, disabled.
        if (type == 2) engine::Object::DestroyImmediate(controller->gameObject());
    };
    if (!load) {
        engine::Log::Warning("RefreshNotice: \"Scene_Splash\" does not load");
        return;
    }
    load->OnCompleted(shown);
}

}  // namespace game
