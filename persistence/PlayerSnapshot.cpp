/*
 * Packs counters, flags and times of the controller and the model into one UD record, and applies
 * such a record back. GenerateUDRecord and LoadUD mirror each other: offsets, units and list
 * orders used by the writer are undone by the reader, so the two must change together. The bit
 * texts carry no ids, which makes the order of the lists part of the format. LoadUD writes to the
 * controller step by step and calls SaveOtherInfo three times on the way. LoadUDTest parses a text
 * completely before it hands the record to LoadUD.
 */
#include "persistence/PlayerSnapshot.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/BountyConfig.h"
#include "model/records/StageAward.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/SyncedFields.h"
#include "persistence/config/ServerActivities.h"
#include "persistence/sections/ProgressSections.h"
#include "platform/engine/Log.h"
#include "protocol/BitString.h"
#include "protocol/Game.pb.h"
#include "protocol/JsonValueList.h"
#include "protocol/UserDataText.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Stored offset from the counts, so a record at its defaults reads back as the starting counts.
constexpr int kEndlessOffset = 1;
// A chest count of 3 is stored as 0 and a count of 0 as -3, so stored numbers can be negative and
// mean nothing until the offset is added back.
constexpr int kChestAdOffset = 3;

// A null entry gives a false bit instead of being skipped, so the entries after it keep their
// positions: taken, null, taken gives 1, 0, 1.
std::vector<bool> StageAwardBits(const GameRunningData& m) {
    std::vector<bool> bits;
    for (const auto& a : m.mStageAwardList_) bits.push_back(a && a->mGotTag_);
    return bits;
}

std::vector<bool> LevelFundBits(const GameRunningData& m) {
    std::vector<bool> bits;
    for (const auto& f : m.mLevelFundList_) bits.push_back(f.mGotTag_);
    return bits;
}

// The bits follow the container's iteration order and do not name their step, so LoadUD has to
// walk the same container in the same order to hand them out.
std::vector<bool> PvpRankBits(const GameRunningData& m) {
    std::vector<bool> bits;
    for (const auto& [step, data] : m.mPvpRankScoreDataList_) bits.push_back(data.mGotTag_);
    return bits;
}

// Both counts are set before the refresh is raised, because Raise calls its listeners straight
// away and they would otherwise see one new count beside an old one.
void SetEndless(GameManager& c, int remaining, int diamondBuys) {
    c.mEndlessRemainingTimes_ = remaining;
    c.mEndlessDiamondBuyTimes_ = diamondBuys;
    RefreshBus::Raise(RefreshGroups::kRefreshEndlessTimes);
}

// One message type serves two uses: `buys` selects whether a count goes into remainbuynumber or
// remainnumber, and LoadUD reads the matching field back. Negative times and counts become 0
// first, since casting -1 to an unsigned type would give a huge number.
ActivityLevelStatus EnterTimes(std::int64_t reset, const std::map<std::string, int>& counts, bool buys) {
    ActivityLevelStatus s;
    s.set_lastresetactivitytimestamp(static_cast<std::uint64_t>(std::max<std::int64_t>(reset, 0)));
    for (const auto& [id, n] : counts) {
        ActivityLevelInfo* info = s.add_infos();
        info->set_id(id);
        const auto count = static_cast<std::uint32_t>(std::max(n, 0));
        if (buys)
            info->set_remainbuynumber(count);
        else
            info->set_remainnumber(count);
    }
    return s;
}

// Cents become units for the text: 1999 gives about 19.99. The float lies slightly below that,
// which is why LoadUD rounds after multiplying by 100; truncating would bring back 1998.
std::vector<float> Amounts(const std::vector<std::int64_t>& cents) {
    std::vector<float> out;
    for (const auto c : cents) out.push_back(static_cast<float>(c) / 100.0f);
    return out;
}

}  // namespace

// Returns a reference to one flag shared by the whole process, so callers set it by assignment.
// LoadUD puts it back to false when it uses it, which limits one setting to one record.
bool& PlayerSnapshot::IsClearStageAwardsGotTag() {
    static bool clear = false;
    return clear;
}

std::string PlayerSnapshot::GenerateString(const std::vector<bool>& bits) {
    return BitString::Write(bits);
}

std::vector<bool> PlayerSnapshot::LoadFromString(std::string_view text) {
    return BitString::Read(text);
}

// The flag is raised before Sync, so whatever Sync sets off already finds the goods marked.
void PlayerSnapshot::SetGoodsSyncFlag(GameManager& gm) {
    gm.mIsNeedSyncGoods_ = true;
    gm.Sync();
}

void PlayerSnapshot::SetEquipmentSyncFlag(GameManager& gm) {
    gm.mIsNeedSyncEquipments_ = true;
    gm.Sync();
}

// Takes the model's gold value plus one, times 8 * 60, then times 1 for scales up to 8, 3 up to 24
// and 9 above that, rounded up. With a value of 4, a scale of 10 and an `av` of 100 this is 5 * 3
// * 480 = 7200, so 7300 is returned. Without a model the value counts as 0, which still adds 480
// at the lowest scale.
int PlayerSnapshot::CaculateGoldCount(const GameManager& gm, int av, int scale) {
    const double g = gm.mRunningData_ ? gm.mRunningData_->GetTimeCollecGoldVal() : 0;
    const int k = scale <= 8 ? 0 : scale <= 24 ? 1 : 2;
    return av + static_cast<int>(std::ceil((g + 1) * std::pow(3.0, k) * 8 * 60));
}

// The part that comes from the model is filled in when there is one; otherwise those fields stay
// at their defaults. LoadUD relies on this and takes an empty bit text, or a stamina time of 0, as
// nothing to apply.
UD PlayerSnapshot::GenerateUDRecord(GameManager& c) {
    UD ud;
    ud.set_ispopsilver(c.mIsTutorialPlaneDialogPoped);
    ud.set_isboughtsupervaluepack(c.mIsBoughtSuperValue);
    ud.set_endlessremaininigtimes(c.mEndlessRemainingTimes_ - kEndlessOffset);
    ud.set_endlessremaingbuytimes(c.mEndlessDiamondBuyTimes_ - kEndlessOffset);
    ud.set_bronzechestadtimes(c.mBronzeChestAdTimes - kChestAdOffset);
    ud.set_bronzechesttimestamp(c.mBronzeChestTimeStamp);
    ud.set_goldchestadtimes(c.mGoldChestAdTimes - kChestAdOffset);
    ud.set_goldchesttimestamp(c.mGoldChestTimeStamp);
    // This time is signed in the controller and unsigned in the record, so a negative one is
    // written as 0 instead of wrapping round to a far future time.
    ud.set_lastresetdailytimestamp(static_cast<std::uint64_t>(std::max<std::int64_t>(c.mLastResetDailyTimestamp, 0)));
    ud.set_timinglogintimestamp1(
        static_cast<std::uint64_t>(std::max<std::int64_t>(c.mLastGetNoonTimingLoginTimestamp, 0)));
    ud.set_timinglogintimestamp2(
        static_cast<std::uint64_t>(std::max<std::int64_t>(c.mLastGetNightTimingLogintimestamp, 0)));
    ud.set_signeddays(c.mSignedDays);
    ud.set_signnewcomertag(c.mSignNewComerOverTag);
    ud.set_signgrandbitnum(c.mSignGetGrandRewardBitNum);
    // Without a status the sub-message stays unset, which LoadUD detects through
    // has_activitylevelstatus and then keeps the status the controller has.
    if (c.mActivityLevelStatus) *ud.mutable_activitylevelstatus() = *c.mActivityLevelStatus;
    ud.set_payorders(JsonValueList::WriteAmounts(Amounts(c.mPayOrders)));
    ud.set_isneedvipcompencation(c.mIsNeedVipCompensation);
    ud.set_vipmovietickets(JsonValueList::WriteDays({c.mVipMovieTickets.begin(), c.mVipMovieTickets.end()}));
    ud.set_lastsendvipmovietickettimestamp(c.mLastSendVipMovieTicketTimestamp);
    ud.set_ishaveshowspecialkac(c.mIsHaveShowSpecial);
    ud.set_lastresetweektimestamp(static_cast<std::uint64_t>(std::max<std::int64_t>(c.mLastResetWeekTimestamp, 0)));
    // LoadUD passes the same field table to ReadSynced, so the table is the one place that decides
    // which of these fields travel.
    WriteSynced(SyncedUdFields(), c, ud);
    for (const int i : c.mNewMarkedSkillIndexSet) ud.add_newmarkedskillindexs(i);
    ud.set_nextvaliddailyadrewardtimestamp(c.mNextValidDailyAdRewardTimestamp);
    ud.set_lastbuydiamondtimestamp(static_cast<std::uint64_t>(std::max<std::int64_t>(c.mLastBuyDiamondTimestamp, 0)));
    ud.set_israted(!c.mIsCanPopUpRate_);
    *ud.mutable_vipactivityentertimes() =
        EnterTimes(c.mVipActivityEnterTimesCheckTimestamp, c.mVipActivityEnterTimesDic_, false);
    *ud.mutable_distinguishedmonthcardactivitybuyentertimes() =
        EnterTimes(c.mDistinguishedActivityBuyEnterTimesTimestamp, c.mDistinguishedActivityBuyEnterTimesDic_, true);
    // The division drops the cents: a total of 12345 is stored as 123. LoadUD therefore compares
    // whole units before it replaces the total.
    ud.set_totalpaymentsvalue(static_cast<std::int32_t>(c.mTotalPayments_ / 100));
    ud.set_illegalzonearchivedcount(c.mIllegalZoneArchivedCount_);
    for (const auto& mission : c.mBountyMissionRuntimeList_) {
        BountyMissionRuntimeInfo* info = ud.add_bountymissionruntimeinfos();
        info->set_index(mission.mIndex_);
        info->set_starttime(mission.mStartTime_);
        for (const int plane : mission.mSelectPlaneIndexList_) info->add_usedplaneindex(plane);
    }
    ud.set_bountymissionautorefreshtimestamp(c.mBountyMissionRefreshTimestamp_);
    if (const GameRunningData* m = c.mRunningData_.get()) {
        if (m->mBountyConfig_) ud.set_bountymissionfreerefreshtimes(m->mBountyConfig_->mRefreshMissionTimesForFree_);
        ud.set_getstaminafreetimes(m->mGetStaminaFreeTimes_);
        ud.set_staminacount(m->mStamina_.Value());
        ud.set_staminatimestamp(static_cast<std::uint64_t>(std::max<std::int64_t>(m->mStaminaTimeStamp_, 0)));
        ud.set_stageawardgetbits(GenerateString(StageAwardBits(*m)));
        ud.set_levelfundgetbits(GenerateString(LevelFundBits(*m)));
        ud.set_pvprankrewardsgetbits(GenerateString(PvpRankBits(*m)));
    }
    return ud;
}

std::string PlayerSnapshot::GenerateUD(GameManager& gm) {
    return UserDataText::Write(GenerateUDRecord(gm));
}

// Applies the record in the order of the numbered steps. The controller is changed directly and
// nothing is rolled back, so the record has to be parsed completely beforehand. Without a model
// the steps that need one are passed over and the controller's part is still applied. Several
// fields treat 0 or an empty text as "not in the record" and keep the current value or use a
// substitute.
void PlayerSnapshot::LoadUD(GameManager& c, const UD& ud) {
    GameRunningData* m = c.mRunningData_.get();
    // 1. Counters and times.
    c.mIsTutorialPlaneDialogPoped = ud.ispopsilver();
    c.mIsBoughtSuperValue = ud.isboughtsupervaluepack();
    SetEndless(c, ud.endlessremaininigtimes() + kEndlessOffset, ud.endlessremaingbuytimes() + kEndlessOffset);
    c.mBronzeChestTimeStamp = ud.bronzechesttimestamp();
    c.mBronzeChestAdTimes = ud.bronzechestadtimes() + kChestAdOffset;
    c.mGoldChestAdTimes = ud.goldchestadtimes() + kChestAdOffset;
    c.mGoldChestTimeStamp = ud.goldchesttimestamp();
    c.mLastResetDailyTimestamp = static_cast<std::int64_t>(ud.lastresetdailytimestamp());
    // A record without a weekly reset time borrows the daily one, so the week is measured from a
    // real reset and not from time zero.
    c.mLastResetWeekTimestamp = static_cast<std::int64_t>(
        ud.lastresetweektimestamp() != 0 ? ud.lastresetweektimestamp() : ud.lastresetdailytimestamp());
    c.mSignedDays = ud.signeddays();
    c.mSignNewComerOverTag = ud.signnewcomertag();
    c.mSignGetGrandRewardBitNum = ud.signgrandbitnum();
    c.mLastGetNoonTimingLoginTimestamp = static_cast<std::int64_t>(ud.timinglogintimestamp1());
    c.mLastGetNightTimingLogintimestamp = static_cast<std::int64_t>(ud.timinglogintimestamp2());
    c.mIllegalZoneArchivedCount_ = ud.illegalzonearchivedcount();
    c.mIsHaveShowSpecial = ud.ishaveshowspecialkac();
    // The record keeps whole units: a total of the same whole part keeps its fraction.
    if (static_cast<std::int32_t>(c.mTotalPayments_ / 100) != ud.totalpaymentsvalue())
        c.mTotalPayments_ = static_cast<std::int64_t>(ud.totalpaymentsvalue()) * 100;
    // 2. The model's bit texts.
    if (m) {
        // The flag wins over the record's bits: the marks are cleared even if the text holds some,
        // and the Sync afterwards registers that change. The flag is lowered first, so the next
        // record is read normally. With no model this block is not entered and the flag stays up.
        if (IsClearStageAwardsGotTag()) {
            IsClearStageAwardsGotTag() = false;
            StageProgressSection::ClearStageAwardsGotTag({c, *m});
            c.Sync();
        } else if (!ud.stageawardgetbits().empty()) {
            m->SetmStageAwardGetBits(LoadFromString(ud.stageawardgetbits()));
        }
        if (!ud.levelfundgetbits().empty()) {
            const auto bits = LoadFromString(ud.levelfundgetbits());
            // Bits are matched by index. If the list has grown to five entries and the text holds
            // three bits, the last two become not taken; surplus bits are ignored.
            for (std::size_t i = 0; i < m->mLevelFundList_.size(); ++i)
                m->mLevelFundList_[i].mGotTag_ = i < bits.size() && bits[i];
        }
        if (!ud.pvprankrewardsgetbits().empty()) {
            const auto bits = LoadFromString(ud.pvprankrewardsgetbits());
            std::size_t i = 0;
            // The index moves on while bits remain; once they run out, the remaining entries
            // become not taken.
            for (auto& [step, data] : m->mPvpRankScoreDataList_) data.mGotTag_ = i < bits.size() && bits[i++];
        }
    }
    // 3. The activity entries.
    if (ud.has_activitylevelstatus() && ud.activitylevelstatus().lastresetactivitytimestamp() != 0)
        c.mActivityLevelStatus = std::make_shared<ActivityLevelStatus>(ud.activitylevelstatus());
    ServerActivities::CheckResetActivityEnterTime();
    // 4. Counts below 0 come back as 0.
    c.mBronzeChestAdTimes = std::max(c.mBronzeChestAdTimes, 0);
    c.mGoldChestAdTimes = std::max(c.mGoldChestAdTimes, 0);
    // The test avoids a second refresh when neither count needs correcting. A stored -4 became -3
    // in step 1 and is raised to 0 here.
    if (c.mEndlessRemainingTimes_ < 0 || c.mEndlessDiamondBuyTimes_ < 0)
        SetEndless(c, std::max(c.mEndlessRemainingTimes_, 0), std::max(c.mEndlessDiamondBuyTimes_, 0));
    // 5. The VIP compensation.
    c.mIsNeedVipCompensation = ud.isneedvipcompencation();
    c.GeneratorVip20MovieTicket();
    c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
    // 6. The bounty board, when the record has one.
    if (ud.bountymissionautorefreshtimestamp() > 0) {
        // The missions and the set of planes in use are emptied together, because the set is
        // rebuilt below from the missions' own plane lists. A plane left over from the old board
        // would still count as in use.
        c.mBountyMissionRuntimeList_.clear();
        c.mBountyUsedPlaneIndex_.clear();
        if (m) {
            if (!m->mBountyConfig_) m->mBountyConfig_ = std::make_shared<BountyConfig>();
            m->mBountyConfig_->mRefreshMissionTimesForFree_ = ud.bountymissionfreerefreshtimes();
        }
        c.mBountyMissionRefreshTimestamp_ = ud.bountymissionautorefreshtimestamp();
        for (const auto& info : ud.bountymissionruntimeinfos()) {
            BountyMissionRuntime mission;
            mission.mIndex_ = info.index();
            mission.mStartTime_ = info.starttime();
            mission.mSelectPlaneIndexList_ = {info.usedplaneindex().begin(), info.usedplaneindex().end()};
            c.mBountyUsedPlaneIndex_.insert(info.usedplaneindex().begin(), info.usedplaneindex().end());
            c.mBountyMissionRuntimeList_.push_back(std::move(mission));
        }
    }
    // 7. Pay orders (kept in whole cents) and movie-ticket days.
    if (!ud.payorders().empty()) {
        // The old orders are cleared after the text has been read, so an unreadable text leaves
        // them in place. Amounts of 0 or less are dropped.
        if (const auto amounts = JsonValueList::ReadAmounts(ud.payorders())) {
            c.mPayOrders.clear();
            for (const float a : *amounts)
                if (a > 0) c.mPayOrders.push_back(std::llround(static_cast<double>(a) * 100));
        }
    }
    if (!ud.vipmovietickets().empty()) {
        // Follows the pattern of the pay orders: unreadable text keeps the present days, and a day
        // of 0 is not taken over.
        if (const auto days = JsonValueList::ReadDays(ud.vipmovietickets())) {
            c.mVipMovieTickets.clear();
            for (const auto d : *days)
                if (d != 0) c.mVipMovieTickets.insert(d);
        }
    }
    // 8.
    c.mNextValidDailyAdRewardTimestamp = ud.nextvaliddailyadrewardtimestamp();
    c.mLastSendVipMovieTicketTimestamp = ud.lastsendvipmovietickettimestamp();
    c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
    // 9.
    ReadSynced(SyncedUdFields(), c, ud);
    if (m) m->mGetStaminaFreeTimes_ = ud.getstaminafreetimes();
    // The record stores "has rated" while the controller stores "may still ask", hence the
    // negation here and in GenerateUDRecord.
    c.mIsCanPopUpRate_ = !ud.israted();
    // A record without a purchase time gets the current server time, so a later comparison does
    // not see a purchase infinitely long ago.
    c.mLastBuyDiamondTimestamp = ud.lastbuydiamondtimestamp() != 0
                                     ? static_cast<std::int64_t>(ud.lastbuydiamondtimestamp())
                                     : static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
    // 10. Stamina.
    if (m && ud.staminatimestamp() != 0) {
        // GenerateUDRecord leaves the time at 0 when it has no model. The count in such a record
        // is also 0, and applying it would empty the player's stamina.
        m->SetmStamina(ud.staminacount());
        m->mStaminaTimeStamp_ = static_cast<std::int64_t>(ud.staminatimestamp());
    }
    // 11. The movie-ticket mails.
    SaveNeighbours::Get().SendVipMovieTicketsRewardMail();
    c.GenerateVipMovieTickets();
    // 12.
    c.mNewMarkedSkillIndexSet = {ud.newmarkedskillindexs().begin(), ud.newmarkedskillindexs().end()};
    // 13. The activity entry counts.
    if (ud.has_vipactivityentertimes()) {
        c.mVipActivityEnterTimesCheckTimestamp =
            static_cast<std::int64_t>(ud.vipactivityentertimes().lastresetactivitytimestamp());
        for (const auto& info : ud.vipactivityentertimes().infos())
            c.mVipActivityEnterTimesDic_[info.id()] = static_cast<int>(info.remainnumber());
    }
    if (ud.has_distinguishedmonthcardactivitybuyentertimes()) {
        const auto& s = ud.distinguishedmonthcardactivitybuyentertimes();
        c.mDistinguishedActivityBuyEnterTimesTimestamp = static_cast<std::int64_t>(s.lastresetactivitytimestamp());
        for (const auto& info : s.infos())
            c.mDistinguishedActivityBuyEnterTimesDic_[info.id()] = static_cast<int>(info.remainbuynumber());
    }
    // 14.
    c.SaveOtherInfo(c.mArchiveData_.get(), true, false);
}

// The record is parsed into a local object first, so a failure on either check leaves the
// controller and the model untouched.
bool PlayerSnapshot::LoadUDTest(GameManager& gm, std::string_view text) {
    UD ud;
    std::string error;
    // Besides rejecting a useless text, this keeps substr(3) below from throwing on a text shorter
    // than three characters.
    if (text.size() < UserDataText::kPrefix.size()) {
        engine::Log::Warning("LoadUDTest: the text is shorter than its prefix; nothing applied");
        return false;
    }
    // The prefix's three characters are dropped whatever they are.
    const std::string normalised = std::string(UserDataText::kPrefix) + std::string(text.substr(3));
    // Read gets a text whose prefix is correct by construction: "xyzAAAA" is read as the prefix
    // followed by "AAAA". Errors reported from here therefore concern the rest of the text.
    if (UserDataText::Read(normalised, ud, &error) != UserDataText::ReadResult::Read) {
        engine::Log::Warningf("LoadUDTest: the user data does not read ({}); nothing applied", error);
        return false;
    }
    LoadUD(gm, ud);
    return true;
}

}  // namespace game
