/*
 * Builds the Person message that reports the player's current state, the counterpart of
 * SnapshotApply, which reads many of the same fields back. GenerateSyncPerson collects the running
 * data first, when it exists, then the controller's own values, and lets two smaller generators
 * add the expedition battle and sweep parts to the same message. In the gold, the goods and the
 * equipment package, an upgrade still pending is reported as not yet made. Building is more than a
 * read: it counts the call, fills in empty ad times and loads expedition battle data into the
 * controller.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TalentSkill.h"
#include "model/records/Cents.h"
#include "model/records/SweepData.h"
#include "model/records/WeekTaskData.h"
#include "persistence/PlayerSnapshot.h"
#include "persistence/SyncedFields.h"
#include "protocol/Base64.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace game {
namespace {

constexpr int kPlaneMaterialRow = 18;  // ItemType::eMaterialPlane
// Row of the zero-count entry sent for an empty storage.
constexpr int kDefaultGoodsRow = 6;

// Clamps into the unsigned 32-bit range: -5 becomes 0 and 5000000000 becomes 4294967295. A plain
// cast would turn -1 into the largest value.
std::uint32_t Unsigned(std::int64_t v) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, UINT32_MAX));
}

// Only the lower end needs a clamp, since every non-negative int64 fits.
std::uint64_t Unsigned64(std::int64_t v) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(v, 0));
}

// The goods as the snapshot reports them: pending upgrade materials count as not spent. Worked on (table, row,
// count) triples, so the storage itself is never touched.
GoodsPackage Goods(const GameManager& c, const GameRunningData& m) {
    // Counts are held in 64 bits, so adding a pending cost to a large int count cannot overflow.
    std::vector<std::tuple<int, int, std::int64_t>> goods;
    for (const auto& item : m.mAllItemsList_)
        if (item) goods.emplace_back(item->mDataTypeIndex_, item->mDataIndex_, item->mCount_());
    // Raises the entry of that row in the item table, or adds one when the storage does not list
    // it. With 7 left and 3 pending, the snapshot reports 10.
    const auto addBack = [&goods](int row, int count) {
        const auto it = std::find_if(goods.begin(), goods.end(), [row](const auto& g) {
            return std::get<0>(g) == ItemTable::kItem && std::get<1>(g) == row;
        });
        if (it != goods.end())
            std::get<2>(*it) += count;
        else
            goods.emplace_back(ItemTable::kItem, row, count);
    };
    // The two costs are independent. Should both name the same row, the second finds the entry the
    // first raised or added, and they add up. A negative type index in the second names no row and
    // is skipped.
    if (c.mPlaneUpgradeCostMaterial > 0) addBack(kPlaneMaterialRow, c.mPlaneUpgradeCostMaterial);
    if (c.mEqUpgradeCostMaterial > 0 && c.mEqUpgradeCostMaterailTypeIndex >= 0)
        addBack(c.mEqUpgradeCostMaterailTypeIndex, c.mEqUpgradeCostMaterial);
    GoodsPackage package;
    // The id has the form table * 10000 + row, which SnapshotApply::CheckGoods takes apart again.
    for (const auto& [table, row, count] : goods) {
        GoodsItem* g = package.add_items();
        g->set_itemid(Unsigned(std::int64_t{table} * 10000 + row));
        g->set_count(Unsigned(count));
    }
    // The package holds at least one entry, even for an empty storage; for an item the receiver
    // does not have, CheckGoods only logs a count of 0.
    if (package.items_size() == 0) {
        GoodsItem* g = package.add_items();
        g->set_itemid(ItemTable::kItem * 10000 + kDefaultGoodsRow);
        g->set_count(0);
    }
    return package;
}

// Packs three numbers into decimal places: table 3, row 12, level 5 gives 3012005. Row and level
// have three digits each, so a value of 1000 or more would run into the number before it. Level 0
// is sent as 1.
std::uint32_t EquipmentId(int table, int row, int level) {
    return Unsigned(std::int64_t{table} * 1000000 + std::int64_t{row} * 1000 + (level == 0 ? 1 : level));
}

// The pieces with a pending upgrade undone; equal ids merged by raising the count, in order of first appearance.
EquipmentPackage Equipments(const GameManager& c, const GameRunningData& m) {
    std::vector<std::uint32_t> ids;
    // Undoing needs both the piece and a material cost; with either missing, each piece is
    // reported at its present level.
    const bool undo = c.mUpgradeEq && c.mEqUpgradeCostMaterial > 0;
    for (const auto& piece : m.mAllEquipmentsList_)
        if (piece && !(undo && piece == c.mUpgradeEq))
            ids.push_back(EquipmentId(piece->mDataTypeIndex_, piece->mDataIndex_, piece->mLv_.Value()));
    // The upgraded piece was left out of the loop and is added here with the new levels taken off:
    // at level 8 with 2 added it counts as level 6, and can merge with equal pieces of that level.
    if (undo)
        ids.push_back(EquipmentId(c.mUpgradeEq->mDataTypeIndex_, c.mUpgradeEq->mDataIndex_,
                                  c.mUpgradeEq->mLv_.Value() - c.mEqAddLevels));
    EquipmentPackage package;
    // Three equal pieces become one entry with count 3, which SnapshotApply::CheckPackages expands
    // into three objects again.
    for (const std::uint32_t id : ids) {
        auto* items = package.mutable_items();
        const auto it =
            std::find_if(items->begin(), items->end(), [id](const EquipmentItem& e) { return e.itemid() == id; });
        if (it != items->end()) {
            it->set_count(it->count() + 1);
            continue;
        }
        EquipmentItem* e = package.add_items();
        e->set_itemid(id);
        e->set_count(1);
    }
    return package;
}

// Appends to the repeated field, so the target has to be empty beforehand, as it is in a new
// Person. Negative entries are sent as 0.
template <class List, class Values>
void Fill(List* list, const Values& values) {
    for (const auto v : values) list->Add(static_cast<typename List::value_type>(std::max(v, decltype(v){0})));
}

}  // namespace

void PlayerSnapshot::GenerateSyncExpeditionBattleData(GameManager& c, Person& person) {
    // Runs before the first field is copied, so the message takes the values as this load leaves
    // them in the controller.
    c.LoadBattleExpeditionDataExtra(c.mArchiveData_.get());
    ExpeditionBattleData& e = *person.mutable_expeditionbattledata();
    e.set_silverrevivedtag(c.mSilverRevivedTagE_);
    e.set_killenemyrecoveryhpval(c.mKillEnemyRecoveryHpValE_);
    e.set_playerlevelinbattlescene(c.mPlayerLevelInBattleSceneE_);
    e.set_playerexpinbattlescene(c.mPlayerExpInBattleSceneE_);
    e.set_devilselectedtime(c.mDevilSelectedTimeE_);
    e.set_isplayerlvmax(c.mIsPlayerLvMaxE_);
    e.set_hprecoverrisepercent(c.mHpRecoverRisePercentE_);
    e.set_exprisepercent(c.mExpRisePercentE_);
    e.set_expinbattle(c.mExpInBattleE_);
    e.set_playerremainingreborntime(c.mPlayerRemainingRebornTimeE_);
    e.set_isneedrevive(c.mIsNeedRevive_);
    e.set_expeditionstarttime(c.mExpeditionStartTime_);
    e.set_revivecount(c.mReviveCount_);
    e.set_revivetime(c.mReviveTime_);
    e.set_currentdifficult(c.mCurrentDifficult_);
    for (const int i : c.mGettedStageSkillIndexListE_) e.add_skillindex(i);
    // Writes three entries for the keys 0 to 2, whatever the dictionary holds, so their meaning
    // goes by position. A missing key is sent as false: {1: true} gives false, true, false.
    for (int k = 0; k < 3; ++k) {
        const auto it = c.mdiffDifficultDic_.find(k);
        e.add_diffdifficult(it != c.mdiffDifficultDic_.end() && it->second);
    }
}

// Without running data the records per type are left out, while the endless wave and the unlock
// tags, which live on the controller, are still written. The lists are appended to, so calling
// this twice on one message would double them.
void PlayerSnapshot::GenerateSyncSweepData(GameManager& c, Person& person) {
    if (c.mRunningData_) {
        for (const auto& [type, sweep] : c.mRunningData_->mSweepDataDic_) {
            if (!sweep) continue;
            AllSweepData* s = person.add_allsweepdata();
            s->set_useplaneindex(sweep->mUsePlaneIndex);
            s->set_startsweeptime(sweep->mStartSweepTime);
            s->set_sweeptotaltime(sweep->mSweepTotalTime);
            s->set_sweeptype(static_cast<int>(sweep->mSweepType));
            s->set_currentlevel(sweep->mCurLevel);
        }
    }
    person.set_sweependlessmaxwave(Unsigned(c.mEndlessMaxWave_));
    for (const SweepType t : c.mAllSweepTypeUnlockTag_) person.add_sweeptypeunlucktag(Unsigned(static_cast<int>(t)));
}

// Returns a new message on each call. Without running data it still carries the controller's
// values, and the parts built from the running data stay unset.
Person PlayerSnapshot::GenerateSyncPerson(GameManager& c) {
    ++c.mGenerateCounter_;
    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
    // A time of 0 is replaced on the controller itself and not just in the message, so later calls
    // report the same start.
    if (c.mLastGoldBoxAdTimestamp_ == 0) c.mLastGoldBoxAdTimestamp_ = now;
    if (c.mLastLegendBoxAdTimestamp_ == 0) c.mLastLegendBoxAdTimestamp_ = now;
    Person p;
    if (const GameRunningData* m = c.mRunningData_.get()) {
        p.set_level(Unsigned(m->mRankLevel_));
        p.set_exp(Unsigned(m->mRankExp_));
        // Gold paid for pending plane and equipment upgrades is counted back in: 500 left with 200
        // pending is sent as 700. The sum is formed in 64 bits and clamped afterwards.
        p.set_gold(Unsigned(std::int64_t{m->GoldCount()} + c.mPlaneUpgradeCostGold + c.mEqUpgradeCostGold));
        p.set_diamond(Unsigned(m->DiamondCount()));
        p.mutable_stage()->set_chapter(Unsigned(m->mAchieveStage_));
        p.mutable_stage()->set_wave(Unsigned(m->mAchieveWave_));
        *p.mutable_goodpackage() = Goods(c, *m);
        // With no pieces the part stays unset.
        if (!m->mAllEquipmentsList_.empty()) *p.mutable_equipmentpackage() = Equipments(c, *m);
        // Index and level are added together for each talent, a null skill with level 0, because
        // CheckTalent pairs the two lists by position.
        Talent& talent = *p.mutable_talent();
        for (const auto& [type, skill] : m->mTalentSkillDataMap_) {
            talent.add_index(Unsigned(static_cast<int>(type)));
            talent.add_level(Unsigned(skill ? skill->mLv_ : 0));
        }
        p.mutable_battlepass()->set_totalkillcount(m->mPassKillCount_);
        if (!m->mAllPlaneDataDic_.empty()) {
            // The level list starts with 1 for each plane, owned or not, and only owned planes
            // overwrite their place. Of three planes, 0 and 2 owned at levels 1 and 7 give
            // gettedplane {0, 2} and levels {1, 1, 7}.
            p.mutable_gettedplanelv()->Resize(static_cast<int>(m->mAllPlaneDataDic_.size()), 1);
            int i = 0;
            for (const auto& [index, plane] : m->mAllPlaneDataDic_) {
                if (plane && plane->mGotTag_) {
                    p.add_gettedplane(i);
                    p.set_gettedplanelv(i, std::max(plane->mLv_(), 1));
                }
                // Planes that are not owned are counted too, or the levels after them would shift.
                // ApplyPlanes looks levels up by plane index, so the map has to list its planes as
                // 0, 1, 2 and so on without gaps.
                ++i;
            }
        }
        p.set_iconindex(Unsigned(m->mAvatarIndex_));
        if (!m->mNameStr_.empty()) p.set_namestr(m->mNameStr_);
        // mMedalGotTag_ is sent when it is at least 1, otherwise mMedalGotTagNew_.
        p.set_vipindex(Unsigned(m->mMedalGotTag_ >= 1 ? m->mMedalGotTag_ : m->mMedalGotTagNew_));
        p.set_gametime(m->mTotalGameTime_ == -1 ? 0 : Unsigned64(m->mTotalGameTime_));
        p.set_killcount(m->mTotalKillCount_ == -1 ? 0 : Unsigned(m->mTotalKillCount_));
        for (const auto& [pos, piece] : m->mEquipedGoodDic_) {
            if (!piece) continue;
            EquipedEQ* e = p.add_equipedeqs();
            e->set_pos(Unsigned(static_cast<int>(pos)));
            e->set_itemid(Unsigned(std::int64_t{piece->mDataTypeIndex_} * 1000000 +
                                   std::int64_t{piece->mDataIndex_} * 1000 + piece->mLv_.Value()));
        }
        // The mutable access makes this part present even when all its values are defaults, so the
        // presence test in CheckPerson passes. The gem wheel part below works the same way.
        BattlePassData& pass = *p.mutable_battlepassdata();
        pass.set_tokenseason(m->mTokenSeasonInt_);
        pass.set_normalseason(m->mPassSeasonInt_);
        pass.set_normalrewardbits(m->mNormalPassBit_);
        pass.set_tokenrewardbits(m->mTokenPassBit_);
        pass.set_totalkillcount(m->mPassKillCount_);
        GemWheelData& wheel = *p.mutable_gemwheeldata();
        if (m->mGemWheelData_) {
            wheel.set_remainbuynumber(m->mGemWheelData_->remainbuynumber());
            wheel.set_saveopentime(m->mGemWheelData_->saveopentime());
        }
        wheel.set_isfirstopen(c.mIsFirstOpenGemWheel_);
        for (const auto& [type, task] : m->mWeekTaskDataDic_) {
            WeekTaskInfos* w = p.add_weektaskinfos();
            w->set_type(Unsigned(static_cast<int>(task.mDailyTaskType_)));
            w->set_achivecount(Unsigned(task.mAchiveCount_));
            w->set_isgot(task.mGotTag_);
        }
        p.set_timerewardtasktag(m->mTimeRewardTaskTag_);
    }
    // Seconds here, milliseconds in the message. The clamp comes before the multiplication, so a
    // negative value is sent as 0, which CheckInner replaces with the current time.
    p.set_offlinerewardtime(Unsigned64(c.mOfflineRewardSeconds_) * 1000);
    // CheckInner reads through the same table, so a field listed there travels both ways without a
    // line of its own here.
    WriteSynced(SyncedPersonFields(), c, p);
    p.set_adturntabletimes(c.mAdTurntableTimes);
    p.set_lastadgoldboxtimestamp(Unsigned64(c.mLastGoldBoxAdTimestamp_));
    p.set_lastadlegendboxtimestamp(Unsigned64(c.mLastLegendBoxAdTimestamp_));
    // The serialized task message is binary; Base64 turns it into plain text.
    p.set_dailytaskstr(Base64::Encode(c.GenNewDailyTaskStatus(c.mDailyTaskStatus, false).SerializeAsString()));
    p.set_logingifttimestamp(Unsigned64(c.mLastGetLoginGitTimestamp) * 1000);
    // CheckPerson compares this number with its own to decide whether the snapshot needs the
    // version step.
    p.set_apparchiveversion(GameManager::GameVersionInt);
    p.set_curplaneindex(Unsigned(c.mCurSelectedPlaneIndex_));
    p.set_ud(GenerateUD(c));
    LuckChestData& chest = *p.mutable_luckychestdata();
    chest.set_luckychestindex(Unsigned(c.mLuckyChestIndex));
    chest.set_luckychestid(Unsigned64(c.mLuckChestID_));
    // The two lists belong together by position: each step adds one index and its reward.
    for (const auto& [ui, reward] : c.mLuckyChestRecordIndexDic) {
        chest.add_clientuiindex(Unsigned(ui));
        chest.add_rewardindex(Unsigned(reward));
    }
    p.set_luckydrawdotimes(Unsigned(c.mLuckyDrawDoTimes_));
    if (c.mFbInformation_) *p.mutable_fbinformation() = *c.mFbInformation_;
    p.set_epiclottograndtotaltimes(Unsigned(c.mGrandTotalTimes_));
    Fill(p.mutable_epiclottogettedrewardindexs(), c.mGrandTotalGettedIndexs_);
    p.set_epiclottoidtag(Unsigned64(c.mEpicLottoStartTime_));
    p.set_worldbossallatk(Unsigned64(c.mAllAtkWorldBossDamage_));
    p.set_worldbossweekindex(Unsigned(c.mTempWeekIndex_));
    Fill(p.mutable_totalpaygettedrewardindexs(), c.mTotalPayRewardGettedIndexs_);
    p.set_totalpayid(Unsigned64(c.mTotalPayStartTime_));
    p.set_totalpayvalue(Cents::Text(c.mTotalPayValue_));
    // Null cells are dropped while their column stays. Each cell carries its own row and column
    // numbers, so a dropped one does not change where the others belong.
    for (const auto& column : c.mExpeditionModeDataArrayList_) {
        ReqExpeditionModeDataArray* out = p.add_expeditiondataarraylist();
        for (const auto& cell : column) {
            if (!cell) continue;
            ReqExpeditionModeData* d = out->add_dataarray();
            d->set_row(cell->mRow);
            d->set_col(cell->mCol);
            d->set_type(static_cast<int>(cell->mExpeditionEventType_));
            d->set_isunlock(cell->mIsUnlock_);
            d->set_ispass(cell->mIsPass_);
            d->set_isnow(cell->mIsNow_);
        }
    }
    p.set_signnum(Unsigned(c.mSignBitNum));
    GenerateSyncExpeditionBattleData(c, p);
    Fill(p.mutable_randsignrewardindex(), c.mRandSignRewardIndex);
    p.set_adgetcointimesbylackcoin(c.mAdGetCoinTimesByLackCoin);
    Fill(p.mutable_illegalmaxpoints(), c.mIllegalZoneMaxStagePointList_);
    p.set_honorroadcompletelevelnum(c.mHonorRoadCompleteLevelNum_);
    GenerateSyncSweepData(c, p);
    Fill(p.mutable_christmasexchangetimes(), c.mChristmasExchangeTimes_);
    p.set_christmasid(Unsigned64(c.mChristmasId_));
    p.set_luckyepicboxopencount(c.mLuckyEpicBoxOpenCount_);
    Fill(p.mutable_luckyepicboxgettedrewardindexs(), c.mLuckyEpicBoxRewardGettedIndexs_);
    p.set_luckyepicboxgetallrewardstimes(c.mLuckyEpicBoxGetAllTimes_);
    p.set_luckyepicboxid(Unsigned64(c.mLuckyEpicBoxID_));
    Fill(p.mutable_springfestivalexchangetimes(), c.mSpringFestivalExchangeTimes_);
    p.set_springfestivalid(Unsigned64(c.mSpringFestivalId_));
    p.set_getboughtdiamondtags(c.BoughtDiamondTags());
    return p;
}

}  // namespace game
