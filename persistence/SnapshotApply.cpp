/*
 * Writes a player snapshot from the server into the live game state, either replacing the local
 * progress or merging with it. CheckPerson is the replacing path: it adjusts a copy of the
 * snapshot to the running version, hands its parts to the single Check steps, which write into the
 * controller and its running data, and ends with a save. MergePlayerProgress compares stage, level
 * and talents and writes the chosen side into the other, so the snapshot itself may change too.
 * The CheckGoods overloads change the item storage on their own. The steps need mRunningData_ to
 * exist; only CheckPerson and MergePlayerProgress test for it.
 */
#include "persistence/SnapshotApply.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TalentSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/links/BackEndItems.h"
#include "model/records/WeekTaskData.h"
#include "persistence/PlayerSnapshot.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveReports.h"
#include "persistence/SyncedFields.h"
#include "persistence/config/DailyResets.h"
#include "persistence/config/GiftPacks.h"
#include "persistence/config/ServerConfig.h"
#include "persistence/sections/OfferSections.h"
#include "platform/engine/Log.h"
#include "protocol/Base64.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

// Table number handed to CreateBaseItem, with row 0, for the fallback weapon in CheckPackages.
constexpr int kWeaponTable = 3;
// Far more pieces than any player holds.
constexpr std::int64_t kMaxWirePieces = 100000;

template <class Values>
std::vector<int> Ints(const Values& values) {
    // The iterators do not convert to int, so the braces pick the range constructor and not a
    // two-element list.
    return {values.begin(), values.end()};
}

// Ownership comes from two lists: gettedplane names the owned indexes, gettedplanelv holds a level
// at each plane's index. A plane counts as owned when it is listed or when its level is above 1:
// with owned {0} and levels {1, 3}, plane 1 is marked owned at level 3. The tag is only set here
// and not cleared, so a plane owned locally stays owned.
void ApplyPlanes(GameManager& c, GameRunningData& m, const Person& p) {
    std::vector<int> owned = Ints(p.gettedplane());
    // Plane 0 counts as owned even when the snapshot does not list it, which makes it a valid
    // fallback for the selection.
    if (std::find(owned.begin(), owned.end(), 0) == owned.end()) owned.push_back(0);
    if (std::find(owned.begin(), owned.end(), c.mCurSelectedPlaneIndex_) == owned.end()) c.mCurSelectedPlaneIndex_ = 0;
    const auto& levels = p.gettedplanelv();
    for (auto& [index, plane] : m.mAllPlaneDataDic_) {
        if (!plane) continue;
        const bool listed = std::find(owned.begin(), owned.end(), index) != owned.end();
        // An index outside the level list must not be read; such a plane keeps its local level and
        // can gain the owned tag only from the list.
        const bool hasLevel = index >= 0 && index < levels.size();
        const int level = hasLevel ? std::max(levels[index], 1) : 0;
        if (listed) plane->mGotTag_ = true;
        if (hasLevel) {
            plane->SetmLv_(level < 2 ? 1 : level);
            if (!listed && level > 1) plane->mGotTag_ = true;
        }
    }
}

// Text that does not start with "UD1" is passed over without a message. Text that fails to read
// costs a warning, and CheckInner goes on with its remaining fields.
void ApplyUD(GameManager& c, const std::string& text) {
    if (!text.starts_with("UD1")) return;
    if (!PlayerSnapshot::LoadUDTest(c, text)) engine::Log::Warning("loadUD error: the user data does not read");
}

}  // namespace

// The count arrives as an unsigned 32-bit number while the local one is an int, so it is cut to
// INT32_MAX: 3000000000 becomes 2147483647, where a plain cast would turn negative. An equal count
// is neither logged nor set, but the refresh is raised either way.
void SnapshotApply::CheckGold(GameManager& c, std::uint32_t newGold) {
    GameRunningData& m = *c.mRunningData_;
    const int gold = static_cast<int>(std::min<std::uint32_t>(newGold, INT32_MAX));
    if (m.GoldCount() != gold) {
        engine::Log::Info(fmt::format("old Gold: {0} ---  new Gold: {1}", m.GoldCount(), gold));
        m.SetGoldValue(gold);
    }
    RefreshBus::Raise(RefreshGroups::kDefault);
}

// Follows the same rules as CheckGold: cut to INT32_MAX, set only on a difference, refresh raised
// in both cases.
void SnapshotApply::CheckDiamond(GameManager& c, std::uint32_t newDiamond) {
    GameRunningData& m = *c.mRunningData_;
    const int diamond = static_cast<int>(std::min<std::uint32_t>(newDiamond, INT32_MAX));
    if (m.DiamondCount() != diamond) {
        engine::Log::Info(fmt::format("old Diamond: {0} ---  new Diamond: {1}", m.DiamondCount(), diamond));
        m.SetDiamondValue(diamond);
    }
    RefreshBus::Raise(RefreshGroups::kDefault);
}

// MergeBothWays also ends in this step, after raising the snapshot to the local stage where that
// is further, so the error report for a lower chapter cannot occur on that path.
void SnapshotApply::CheckStage(GameManager& c, const Stage& stage) {
    GameRunningData& m = *c.mRunningData_;
    const int chapter = static_cast<int>(std::min<std::uint32_t>(stage.chapter(), INT32_MAX));
    const int wave = static_cast<int>(std::min<std::uint32_t>(stage.wave(), INT32_MAX));
    if (chapter < m.mAchieveStage_)
        SaveReports::UploadErrorMsg(fmt::format(" CheckStage Error {0} | {1}", chapter, m.mAchieveStage_));
    // The snapshot wins, also when lower: the player chose the cloud copy.
    if (chapter != m.mAchieveStage_ || wave != m.mAchieveWave_) {
        m.mAchieveStage_ = chapter;
        m.mAchieveWave_ = wave;
    }
    const int count = m.GetAllStagesCount();
    // The stage is capped at the number of stages, and at the cap the wave starts from 0. With 20
    // stages, chapter 25 wave 7 becomes stage 20 wave 0, and chapter 20 loses its wave in the same
    // way.
    if (m.mAchieveStage_ >= count) {
        m.mAchieveStage_ = count;
        m.mAchieveWave_ = 0;
    }
    // The selected stage must not lie beyond the reached one, which matters when the snapshot
    // lowered the progress.
    if (m.mAchieveStage_ < c.GetCurrentStageIndex()) c.SetCurrentStageIndex(m.mAchieveStage_);
}

// Level and exp are written as a pair, and a lower level is reported but still applied. When both
// are equal nothing happens, which is how MergeBothWays passes through here after copying the
// local pair into the snapshot.
void SnapshotApply::CheckPlayer(GameManager& c, std::uint32_t level, std::uint32_t exp) {
    GameRunningData& m = *c.mRunningData_;
    const int lv = static_cast<int>(std::min<std::uint32_t>(level, INT32_MAX));
    const int xp = static_cast<int>(std::min<std::uint32_t>(exp, INT32_MAX));
    if (lv < m.mRankLevel_) SaveReports::UploadErrorMsg(fmt::format("CheckPlayer Error {0}:{1}", lv, m.mRankLevel_));
    if (lv == m.mRankLevel_ && xp == m.mRankExp_) return;
    engine::Log::Info(fmt::format("oldRankLevel: {0} ---  new Rank level: {1}", m.mRankLevel_, lv));
    engine::Log::Info(fmt::format("oldRankExp: {0} ---  new Rank Exp: {1}", m.mRankExp_, xp));
    m.mRankLevel_ = lv;
    m.mRankExp_ = xp;
}

// Each local talent gets the level the snapshot gives its type, or 0 when the snapshot does not
// name it, so talents learnt only locally are reset. Types without a local entry are ignored and
// do not count into the sum.
void SnapshotApply::CheckTalent(GameManager& c, const Talent& talent) {
    GameRunningData& m = *c.mRunningData_;
    if (talent.index_size() != talent.level_size())
        SaveReports::UploadErrorMsg(
            fmt::format("CheckTalent Error TalentData {0} :{1}", talent.index_size(), talent.level_size()));
    // The two lists are read in pairs; the shorter one sets the number of pairs, so a mismatch is
    // reported but never reads past an end.
    const int n = std::min(talent.index_size(), talent.level_size());
    int sum = 0;
    for (auto& [type, skill] : m.mTalentSkillDataMap_) {
        if (!skill) continue;
        int level = 0;
        // The search does not stop at a hit, so the last pair of a repeated type counts: index {1,
        // 2, 2} with level {3, 4, 5} gives type 2 level 5, and together with type 1 a sum of 8.
        for (int i = 0; i < n; ++i)
            if (static_cast<int>(talent.index(i)) == static_cast<int>(type))
                level = static_cast<int>(std::min<std::uint32_t>(talent.level(i), INT32_MAX));
        skill->mLv_ = level;
        sum += level;
    }
    // Takes the total of all levels, so it has to come after the loop.
    m.mTalentUpgradeData.Init(sum);
    RefreshBus::Raise(RefreshGroups::kRefreshTalentPage);
}

// Replaces the item and equipment storage in two phases: both packages are converted, with false
// at the first bad entry, and only then is the storage swapped. Local pieces that equal a snapshot
// piece survive as objects, so their slots can be put back; those without a counterpart drop out.
// The weapon slot gets a replacement at the end if none was restored.
bool SnapshotApply::CheckPackages(GameManager& c, const GoodsPackage& items, const EquipmentPackage& equipments) {
    GameRunningData& m = *c.mRunningData_;
    // Everything is converted first, so an item that does not convert leaves the storage as it was.
    std::vector<std::shared_ptr<ItemData>> goods;
    for (const auto& wire : items.items()) {
        // An entry that converts to something other than an ItemData comes out of the cast as null
        // and is refused too.
        auto item = std::dynamic_pointer_cast<ItemData>(BackEndItems::ConvertGoods(wire));
        if (!item || item->mCount_() < 0) {
            engine::Log::Warningf("CheckPackages: goods {} do not convert; the packages are not applied",
                                  wire.itemid());
            return false;
        }
        goods.push_back(std::move(item));
    }
    std::vector<std::shared_ptr<BaseEquipmentData>> converted;
    // Running total over all entries, held against the same limit as a single count: three entries
    // of 40000 fail at the third, where 80000 + 40000 passes 100000.
    std::int64_t wireCount = 0;
    for (const auto& wire : equipments.items()) {
        // Each unit becomes an object: a damaged count must not make billions of them.
        if (wire.count() > kMaxWirePieces || wireCount + wire.count() > kMaxWirePieces) {
            engine::Log::Warningf("CheckPackages: equipment {} counts {} pieces; the packages are not applied",
                                  wire.itemid(), wire.count());
            return false;
        }
        wireCount += wire.count();
        auto pieces = BackEndItems::ConvertEquipments(wire);
        // A conversion counts only when it yields exactly one object per unit and none of them is
        // null; otherwise pieces would vanish or a null would enter the storage.
        if (pieces.size() != wire.count() || std::find(pieces.begin(), pieces.end(), nullptr) != pieces.end()) {
            engine::Log::Warningf("CheckPackages: equipment {} does not convert; the packages are not applied",
                                  wire.itemid());
            return false;
        }
        converted.insert(converted.end(), pieces.begin(), pieces.end());
    }
    const auto convertedCount = static_cast<std::int64_t>(converted.size());
    bool exception = false;
    if (wireCount != convertedCount && (wireCount == 0 || convertedCount == 0)) {
        SaveReports::TrackEvent("CheckPackage2",
                                fmt::format("NetPackageCount,{0},localPackageCount,{1}", wireCount, convertedCount));
        exception = true;
    }

    // No step from here on returns false, so the old items can go. List and dictionary are emptied
    // together, so neither still names an item the other has lost.
    m.mAllItemsList_.clear();
    m.mAllItemsDic_.clear();
    // Entries of type ePower from the item table were converted and checked above but are not
    // stored.
    for (const auto& item : goods)
        if (item->mItemType_() != ItemType::ePower || item->mDataTypeIndex_ != ItemTable::kItem)
            m.AddItemToStorage(item, false, true, "none");

    // A matching local piece is kept, with its identity and its slot.
    std::vector<std::shared_ptr<BaseEquipmentData>> working = m.mAllEquipmentsList_;
    std::vector<std::shared_ptr<BaseEquipmentData>> kept;
    std::vector<std::shared_ptr<BaseEquipmentData>> fresh;
    std::vector<std::pair<EquipGoodPos, std::shared_ptr<BaseEquipmentData>>> slots;
    // A match is taken out of the working list, so each local piece matches at most once: two
    // equal snapshot pieces against one local piece give one kept and one fresh.
    for (const auto& piece : converted) {
        piece->mNew_ = false;
        const auto match = std::find_if(working.begin(), working.end(),
                                        [&](const auto& local) { return local && local->IsSameEquipment(*piece); });
        if (match == working.end()) {
            fresh.push_back(piece);
            continue;
        }
        // The pointer is copied out first, because the erase invalidates the iterator.
        const auto local = *match;
        working.erase(match);
        kept.push_back(local);
        // Slots are found by object identity and noted while the equipped map is still intact; it
        // is cleared further down.
        for (const auto& [pos, equipped] : m.mEquipedGoodDic_)
            if (equipped == local) slots.emplace_back(pos, local);
    }
    // The vectors above share ownership of the pieces, so clearing the list destroys none that is
    // still needed. Kept pieces go back first, in the snapshot's order, then the fresh ones.
    m.mAllEquipmentsList_.clear();
    for (const auto& piece : kept) m.AddEquipmentToStorage(piece, false);
    for (const auto& piece : fresh) m.AddEquipmentToStorage(piece, false);
    if (m.mAllEquipmentsList_.empty())
        SaveReports::TrackEvent(
            "CheckPackage1",
            fmt::format("PackageCount,{0},isException,{1},netCount,{2},localCount,{3}", m.mAllEquipmentsList_.size(),
                        exception ? "True" : "False", wireCount, convertedCount));
    // Refilled from the noted slots alone, so no slot still points at a piece that dropped out.
    m.mEquipedGoodDic_.clear();
    for (const auto& [pos, piece] : slots) m.SetEquipmentToPos(pos, piece);

    // Without a restored weapon, the first one in storage is equipped; if there is none, a new one
    // is created, stored and equipped.
    if (!m.mEquipedGoodDic_.count(EquipGoodPos::eWeapon)) {
        const auto first = std::find_if(m.mAllEquipmentsList_.begin(), m.mAllEquipmentsList_.end(),
                                        [](const auto& p) { return p && p->mGoodType_ == GoodType::eWeapon; });
        // The type field and the class must both fit; a piece marked as a weapon that is no
        // WeaponGoodData leads on to the created one.
        if (first != m.mAllEquipmentsList_.end() && std::dynamic_pointer_cast<WeaponGoodData>(*first)) {
            m.SetEquipmentToPos(EquipGoodPos::eWeapon, *first);
            RefreshBus::Raise(RefreshGroups::kUpdateEquipUI);
            return true;
        }
        if (auto weapon = BaseItemData::CreateBaseItem<WeaponGoodData>(kWeaponTable, 0)) {
            weapon->mNew_ = false;
            m.AddBaseItemToStorage(weapon, true, "");
            m.SetEquipmentToPos(EquipGoodPos::eWeapon, weapon);
        }
    }
    RefreshBus::Raise(RefreshGroups::kUpdateEquipUI);
    return true;
}

// The values are in place before the section is saved and before CheckBattlePass runs, so both
// come after the snapshot's season has replaced the local one.
void SnapshotApply::CheckBattlePassData(GameManager& c, const BattlePassData& d) {
    GameRunningData& m = *c.mRunningData_;
    m.mTokenPassBit_ = d.tokenrewardbits();
    m.mNormalPassBit_ = d.normalrewardbits();
    m.mPassSeasonInt_ = d.normalseason();
    m.mPassKillCount_ = d.totalkillcount();
    m.mTokenSeasonInt_ = d.tokenseason();
    c.SaveSection("SavePassInfo", c.mArchiveData_.get(), true, false);
    DailyResets::CheckBattlePass();
}

// The local object is created when missing. Just these two fields are taken over; the others of an
// existing object stay as they were.
void SnapshotApply::CheckGemWheelData(GameManager& c, const GemWheelData& d) {
    GameRunningData& m = *c.mRunningData_;
    if (!m.mGemWheelData_) m.mGemWheelData_ = std::make_shared<GemWheelData>();
    m.mGemWheelData_->set_remainbuynumber(d.remainbuynumber());
    m.mGemWheelData_->set_saveopentime(d.saveopentime());
    c.SaveSection("SaveGemWheelData", c.mArchiveData_.get(), true, false);
    ServerConfig::CheckGemWheel();
}

// ReadSynced copies the fields of the shared table first, so the assignments after it have the
// last word on a field both touch. CheckStage has to run before this step, because the compose
// tags depend on the stage reached.
void SnapshotApply::CheckInner(GameManager& c, const Person& p) {
    GameRunningData& m = *c.mRunningData_;
    ReadSynced(SyncedPersonFields(), c, p);
    m.IsTrail = p.isfreetrail();
    if (p.getboughtdiamondtags() != c.BoughtDiamondTags())
        c.SetBoughtDiamondTags(p.getboughtdiamondtags().empty() ? "000000" : p.getboughtdiamondtags());
    // Both compose tags are derived and not read from the snapshot: a stage above 1 sets them, and
    // Sync is called only when the teach tag was still unset.
    if (!c.mEquipComposeTeachTag_ && m.mAchieveStage_ > 1) {
        c.mEquipComposeTeachTag_ = c.mEquipComposeDropTag_ = true;
        c.Sync();
    }
    // The snapshot carries milliseconds, this field seconds: 1700000000123 is kept as 1700000000.
    // GenerateSyncPerson multiplies by 1000 again, so a round trip loses the fraction of a second.
    c.mLastGetLoginGitTimestamp = static_cast<std::int64_t>(p.logingifttimestamp() / 1000);
    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
    c.mLastGoldBoxAdTimestamp_ = static_cast<std::int64_t>(p.lastadgoldboxtimestamp());
    c.mLastLegendBoxAdTimestamp_ = static_cast<std::int64_t>(p.lastadlegendboxtimestamp());
    // 0 stands for no recorded time and is replaced by the current one; GenerateSyncPerson applies
    // the same rule.
    if (c.mLastGoldBoxAdTimestamp_ == 0) c.mLastGoldBoxAdTimestamp_ = now;
    if (c.mLastLegendBoxAdTimestamp_ == 0) c.mLastLegendBoxAdTimestamp_ = now;
    // An empty list is taken as no plane data, so ownership and levels stay as they are.
    if (p.gettedplane_size() > 0) ApplyPlanes(c, m, p);
    // Kept in seconds. A 0 in the snapshot gives no start time, so the current time is used,
    // divided by 1000 as well.
    c.mOfflineRewardSeconds_ = static_cast<std::int64_t>(
        p.offlinerewardtime() != 0 ? p.offlinerewardtime() / 1000 : static_cast<std::uint64_t>(now) / 1000);
    c.mSignBitNum = static_cast<int>(p.signnum());
    // The local field keeps milliseconds, as every other reader of it does.
    c.mLastLoginTimestamp = p.lastlogintimestamp();
    c.MonthCardRewardIndexes = p.monthcardrewardtags();
    MonthCardSection::SetMonthCardPurchasingDate(c, static_cast<std::int64_t>(p.monthcardpurchasingdate()));
    c.DistinguishedMonthCardRewardIndexes = p.distinguishedmonthcardrewardtags();
    MonthCardSection::SetDistingusishedMonthCardPurchasingDate(
        c, static_cast<std::int64_t>(p.distinguishedmonthcardpurchasingdate()));
    c.CheckResetDailyTask(p.dailytaskstr());
    ApplyUD(c, p.ud());
    m.mAvatarIndex_ = static_cast<int>(p.iconindex());
    m.mNameStr_ = p.namestr();
    m.mTotalGameTime_ = static_cast<std::int64_t>(p.gametime());
    m.mTotalKillCount_ = static_cast<int>(p.killcount());
    c.mCurSelectedPlaneIndex_ = static_cast<int>(p.curplaneindex());
    m.mSexIndex_ = static_cast<int>(p.sexindex());
    m.mSignStr_ = p.signstr();
    m.mTimeRewardTaskTag_ = p.timerewardtasktag();
    engine::Log::Info(fmt::format("CheckInner sex {0} sign \"{1}\" time reward {2}", m.mSexIndex_, m.mSignStr_,
                                  m.mTimeRewardTaskTag_));
    // Find gives a pointer to the local task, so the writes change it in place. A type unknown
    // locally is skipped, and a local task the snapshot does not list keeps its count and tag.
    for (const auto& info : p.weektaskinfos()) {
        WeekTaskData* task = m.mWeekTaskDataDic_.Find(static_cast<DailyTaskType>(info.type()));
        if (!task) continue;
        task->mAchiveCount_ = static_cast<int>(info.achivecount());
        task->mGotTag_ = info.isgot();
    }
    c.mLuckyDrawDoTimes_ = static_cast<int>(p.luckydrawdotimes());
    // Overwritten in place once it exists, so every holder of the same pointer sees the new
    // content.
    if (!c.mFbInformation_) c.mFbInformation_ = std::make_shared<::FbInformation>();
    *c.mFbInformation_ = p.fbinformation();
    c.SetAllAtkWorldBossDamage(static_cast<std::int64_t>(p.worldbossallatk()));
    c.SetTempWeekIndex(static_cast<int>(p.worldbossweekindex()));
    engine::Log::Info(fmt::format("CheckInner expedition columns {}", p.expeditiondataarraylist_size()));
    // The grid is rebuilt from nothing, so a snapshot without columns leaves it empty. An empty
    // column is still added, which keeps the positions of those after it.
    c.mExpeditionModeDataArrayList_.clear();
    for (const auto& column : p.expeditiondataarraylist()) {
        // The reference stays valid because the outer list does not grow until the next column.
        auto& cells = c.mExpeditionModeDataArrayList_.emplace_back();
        for (const auto& d : column.dataarray()) {
            auto cell = std::make_shared<ExpeditionModeData>();
            cell->mRow = d.row();
            cell->mCol = d.col();
            cell->mExpeditionEventType_ = static_cast<ExpeditionEventType>(d.type());
            cell->mIsUnlock_ = d.isunlock();
            cell->mIsPass_ = d.ispass();
            cell->mIsNow_ = d.isnow();
            cells.push_back(std::move(cell));
        }
    }
    c.CheckExpeditionBattleData(p);
    c.mRandSignRewardIndex = Ints(p.randsignrewardindex());
    c.mIllegalZoneMaxStagePointList_ = Ints(p.illegalmaxpoints());
    c.mHonorRoadCompleteLevelNum_ = p.honorroadcompletelevelnum();
    c.mPvpRankScore_ = static_cast<int>(p.pvprankscore());
    c.mPvpWins_ = static_cast<int>(p.pvpwins());
    c.mPvpCoinPool_ = static_cast<int>(p.pvpcoinpool());
    c.mPvpDiamondPool_ = static_cast<int>(p.pvpdiamondpool());
    c.CheckSweepData(p);
}

// With isModifyLocalArchive unset, only the version step and the save take place. A null person or
// missing running data skips everything but the refresh queued at the end.
void SnapshotApply::CheckPerson(GameManager& c, const Person* person, bool isModifyLocalArchive) {
    if (person && c.mRunningData_) {
        try {
            Person p = *person;
            if (p.apparchiveversion() < GameManager::GameVersionInt) {
                // At version 0 a nonzero chapter moves up by one, before CheckStage reads it:
                // chapter 4 becomes 5, while 0 stays 0. The caller's message is const, so the
                // shift is made on the copy.
                if (p.apparchiveversion() == 0 && p.has_stage() && p.stage().chapter() != 0)
                    p.mutable_stage()->set_chapter(p.stage().chapter() + 1);
                PlayerSnapshot::IsClearStageAwardsGotTag() = true;
                c.Sync();
            }
            if (isModifyLocalArchive) {
                CheckGold(c, p.gold());
                CheckDiamond(c, p.diamond());
                if (p.has_stage()) CheckStage(c, p.stage());
                CheckPackages(c, p.goodpackage(), p.equipmentpackage());
                CheckPlayer(c, p.level(), p.exp());
                GiftPacks::CheckGettedChapterPayment(*c.mRunningData_, Ints(p.gettedchaptergift()));
                if (p.has_talent()) CheckTalent(c, p.talent());
                if (p.has_battlepassdata()) CheckBattlePassData(c, p.battlepassdata());
                CheckInner(c, p);
                if (p.has_gemwheeldata()) CheckGemWheelData(c, p.gemwheeldata());
            }
            // An exception in a step above skips this save, while the steps that had finished stay
            // applied in memory.
            c.Save();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("CheckPerson ") + e.what());
        }
    }
    // Queued outside the try, so it also happens without a snapshot and after a failure. The
    // refresh is queued again from within the first action. Neither action captures anything; the
    // manager is fetched anew, so nothing depends on c still being alive.
    c.PushActionNextFrame([] {
        GameManager* gm = GameManager::GetInstance();
        if (gm) gm->PushActionNextFrame([] { RefreshBus::Raise(RefreshGroups::kCheckOpen); });
    });
}

// A null person or missing running data returns before the refreshes. After a failure they are
// still raised, since part of the progress may already have changed.
void SnapshotApply::MergePlayerProgress(GameManager& c, Person* p) {
    if (!p || !c.mRunningData_) return;
    // The save choice goes on with what was merged before a failure.
    try {
        MergeBothWays(c, *p);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("MergePlayerProgress ") + e.what());
    }
    RefreshBus::Raise(RefreshGroups::kTopBar_RefreshRankInfo);
    RefreshBus::Raise(RefreshGroups::kRefreshTalentPage);
}

// Stage, level and talents are judged apart, so the result can take the stage from one side and
// the talents from the other. The local data is written through the Check steps, the snapshot
// through its own setters.
void SnapshotApply::MergeBothWays(GameManager& c, Person& person) {
    Person* p = &person;
    GameRunningData& m = *c.mRunningData_;
    if (p->has_stage()) {
        // Compared in 64 bits, because the local stage is signed and the chapter unsigned. On an
        // equal chapter the local wave goes into the snapshot.
        if (m.mAchieveStage_ >= static_cast<std::int64_t>(p->stage().chapter())) {
            p->mutable_stage()->set_chapter(static_cast<std::uint32_t>(m.mAchieveStage_));
            p->mutable_stage()->set_wave(static_cast<std::uint32_t>(m.mAchieveWave_));
        }
        CheckStage(c, p->stage());
    }
    // Local level 12 with exp 40 against cloud level 10 turns the snapshot into 12 and 40, and
    // CheckPlayer then finds nothing to change.
    if (static_cast<std::int64_t>(p->level()) < m.mRankLevel_) {
        p->set_level(static_cast<std::uint32_t>(m.mRankLevel_));
        p->set_exp(static_cast<std::uint32_t>(m.mRankExp_));
    }
    CheckPlayer(c, p->level(), p->exp());
    if (p->has_talent()) {
        // Talents are compared by total level and taken as a whole set, not mixed one by one:
        // local 3 + 2 against cloud 4 + 0 keeps the local set.
        std::int64_t cloud = 0;
        for (const auto level : p->talent().level()) cloud += level;
        std::int64_t local = 0;
        for (const auto& [type, skill] : m.mTalentSkillDataMap_)
            if (skill) local += skill->mLv_;
        if (local < cloud) {
            CheckTalent(c, p->talent());
        } else {
            // Also reached on equal totals. A null skill is written as level 0, so both lists keep
            // the same length, which CheckTalent checks.
            Talent mine;
            for (const auto& [type, skill] : m.mTalentSkillDataMap_) {
                mine.add_index(static_cast<std::uint32_t>(type));
                mine.add_level(static_cast<std::uint32_t>(std::max(skill ? skill->mLv_ : 0, 0)));
            }
            *p->mutable_talent() = std::move(mine);
        }
    }
}

// Each entry is applied on its own, so an unknown item does not stop the ones after it.
void SnapshotApply::CheckGoods(GameManager& c, const std::vector<GoodsItem>& items) {
    for (const auto& item : items) CheckGoods(c, item);
}

// The count replaces the stored one and is not added to it. An item that is missing or stands at 0
// is created when the count is positive; a count of 0 for a missing item is only logged.
void SnapshotApply::CheckGoods(GameManager& c, const GoodsItem& item) {
    GameRunningData& m = *c.mRunningData_;
    // The id packs table * 10000 + row, so 20006 is table 2, row 6. The row also serves as the
    // ItemType in the lookup.
    const int row = static_cast<int>(item.itemid() % 10000);
    const int count = static_cast<int>(std::min<std::uint32_t>(item.count(), INT32_MAX));
    auto stored = m.GetStorageItemByType(static_cast<ItemType>(row));
    if (count == 0 || (stored && stored->mCount_() != 0)) {
        if (stored) stored->SetmCount_(count);
        engine::Log::Info("check Goods ,Goods: " + item.ShortDebugString());
        return;
    }
    auto made = std::dynamic_pointer_cast<ItemData>(
        m.CreateBaseItem(static_cast<int>(item.itemid() / 10000), row, count, 0, 0));
    if (!made) {
        engine::Log::Warning("check Goods: no such item " + item.ShortDebugString());
        return;
    }
    m.AddItemToStorage(made, true, false, "none");
    engine::Log::Info("check Goods ,add New Goods :" + item.ShortDebugString());
}

// Swaps the entire item storage for the given list, then saves the item section. Null entries are
// skipped, and an empty list leaves no items.
void SnapshotApply::CheckGoods(GameManager& c, const std::vector<std::shared_ptr<ItemData>>& itemDatas) {
    GameRunningData& m = *c.mRunningData_;
    m.mAllItemsList_.clear();
    m.mAllItemsDic_.clear();
    for (const auto& item : itemDatas)
        if (item) m.AddItemToStorage(item, false, false, "none");
    c.SaveSection("SaveItemData", c.mArchiveData_.get(), false, false);
}

}  // namespace game
