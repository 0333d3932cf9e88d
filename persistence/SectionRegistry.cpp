/*
 * Ties save-section ids to the callbacks that store, load, reset and fix up each section. The
 * fixed table Slots says which ids exist, under which names their errors are reported and whether
 * a section needs a real save; the callbacks arrive at run time through Register, which refuses
 * ids the table lacks. Save and Load handle one section per call, turn a std::exception into a log
 * report and a false result, and count a missing callback as success. LoadOrder and FullSaveOrder
 * only list ids for a caller to walk.
 */
#include "persistence/SectionRegistry.h"

#include "persistence/ArchiveData.h"
#include "persistence/SaveReports.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace game {
namespace {

// Values for the table's fourth column: SaveOne skips a gated section unless realSave is set and
// handles an ungated one either way.
constexpr bool kGated = true;
constexpr bool kUngated = false;

void Report(std::string_view who, const std::exception& e) {
    const std::string text = std::string(who) + " Error | Exception :" + e.what();
    engine::Log::Warning(text);
    SaveReports::UploadErrorMsg(text);
}

// A slot's own report text replaces the common wording: a failed LoadSweepData gives
// "LoadSweepData | Exception :" plus what(), without the word Error. With upload false, as for
// _mExpeditionModeData, only the warning is logged.
void ReportLoad(const SectionRegistry::Slot& slot, const std::exception& e) {
    if (slot.report.empty()) return Report(slot.loader, e);
    const std::string text = std::string(slot.report) + e.what();
    engine::Log::Warning(text);
    if (slot.upload) SaveReports::UploadErrorMsg(text);
}

}  // namespace

// Built on first call, so a Register from another file's static initialiser already finds it.
SectionRegistry& SectionRegistry::Instance() {
    static SectionRegistry registry;
    return registry;
}

// Row order matters, because LoadOrder takes the ids from top to bottom. Some ids, such as
// _mHonorRoadData, have no closing underscore, and lookups compare the whole text. The vector is
// never changed once built, so pointers from FindSlot and FindSaver stay valid.
const std::vector<SectionRegistry::Slot>& SectionRegistry::Slots() {
    static const std::vector<Slot> slots = {
        {"_mFirstGameInfo_", "SaveFirstGameDateLocal", "LoadFirstGameDateLocal", kUngated},
        {"_mSettingInfos_", "SaveSettingInfo", "LoadSettingData", kUngated},
        {"_mRankData_", "SaveRankData", "LoadRankData", kGated},
        {"_mItemData_", "SaveItemData", "LoadItemData", kGated},
        {"_mEquipmentData_", "SaveEquipmentData", "LoadEquipmentData", kGated},
        {"_mStageProgressData_", "SaveStageProgress", "LoadStageProgressData", kGated},
        {"_mGold_", "SaveGoldValue", "LoadGoldData", kGated},
        {"_mPowerData_", "SavePowerData", "LoadPowerData", kGated},
        {"_mTalentSkillData_", "SaveTanlentSkillData", "LoadTanlentSkillData", kGated},
        {"_mOtherInfos_", "SaveOtherInfo", "LoadOtherInfo", kGated},
        {"_mOtherInfos2_", "SaveOtherInfo2", "LoadOtherInfo2", kUngated},
        {"_IsMusicMute", "SetMusicMute", "LoadSoundAndMusicVolumeByArchive", kUngated},
        {"_mPassInfos_", "SavePassInfo", "LoadPassInfo", kGated},
        {"_mSignData_", "SaveSignInfo", "LoadSignInfo", kGated},
        {"_mTaskData_", "SaveTaskData", "LoadTaskData", kGated},
        {"_mLevelFundData_", "SaveLevelFundData", "LoadLevelFundData", kGated},
        {"_mGrandTotalData_", "SaveGrandTotalData", "LoadGrandTotalData", kGated},
        {"_mTotalPayData_", "SaveTotalPayData", "LoadTotalPayData", kGated},
        {"_mLuckyEpicData_", "SaveLuckyEpicBoxData", "LoadLuckyEpicBoxData", kGated},
        {"_mChristmasData_", "SaveChristmasData", "LoadChristmasData", kGated},
        {"_mSpringFestivalData_", "SaveSpringFestivalData", "LoadSpringFestivalData", kGated},
        {"_mIllegalZoneData_", "SaveIllegalData", "LoadIllegalZoneData", kGated},
        {"_mPlaneData_", "SavePlaneData", "LoadPlaneData", kGated},
        {"_mBattleData_", "SaveBattleData", "LoadBattleData", kUngated},
        {"_mBattleDetailData_", "SaveBattleDetailData", "LoadBattleDetailData", kUngated},
        {"_mSupplyData_", "SaveSupplyInfo", "LoadSupplyInfo", kUngated},
        {"_mDotData_", "saveDotData", "LoadDotData", kGated},
        {"_mPlayerData_", "SavePlayerInfo", "LoadPlayerInfo", kGated},
        {"_mLuckyChestData_", "SaveLuckyChestData", "LoadLuckyChestData", kGated},
        {"_mMonthCardData_", "SaveMonthCardInfo", "LoadMonthCardInfo", kGated},
        {"_mGemWheelData_", "SaveGemWheelData", "LoadGemWheelData", kUngated},
        {"_mChargeInfo_", "SaveChargePointInfo", "LoadChargePointInfo", kGated},
        {"_mEndlessData_", "SaveEndlessData", "LoadEndlessData", kGated},
        {"_mCustomGiftData_", "SaveCustomGiftData", "LoadCustomGiftData", kUngated},
        {"_mFbInfo_", "SaveFbLoginData", "LoadFbLoginData", kUngated},
        {"_mWorldBossConversionData", "SaveWorldBossConversionData", "LoadWorldBossConversionData", kUngated},
        {"_mExpeditionModeData", "SaveExpeditionModeData", "LoadExpeditionModeData", kGated,
         "LoadExpeditionModeData Error ", false},
        {"_mExpeditionModeReviveState_", "SaveExpeditionModeReviveState", "LoadExpeditionModeReviveState", kGated},
        {"_mHonorRoadData", "SaveHonorRoadData", "LoadHonorRoadData", kGated},
        {"_mFirstTimeDot2_", "SaveFirstTimeDotData", "LoadFirstTimeDotData", kUngated},
        {"_mSweepTypeUnluck_", "SaveSweepTypeUnluckTag", "LoadSweepTypeUnluckTag", kGated,
         "LoadSweepTypeUnluckTag | Exception :"},
        {"_mSweepData_", "SaveSweepData", "LoadSweepData", kGated, "LoadSweepData | Exception :"},
        {"_mDotDataWithGoods_", "SaveDotDataWithGoods", "LoadDotDataWithGoods", kUngated},
        {"_mBountyMissionData_", "SaveBountyMissionData", "LoadBountyMissionData", kUngated},
        // The time-limit boxes are read back too, so a restart keeps the player's boxes.
        {"_mTimeLimitBoxData_", "SaveTimeLinitBoxData", "LoadTimeLinitBoxData", kUngated},
        // Not read by the load sequence.
        {"_mLastTime_", "SaveLastTime", "LoadLastTime", kGated},
        {"_mVerifyVersionData_", "SaveVerifyVersionData", "LoadVeriyVersionData", kUngated},
        {"_mExpeditionBattleData_", "SaveExpeditionBattleData", "LoadBattleExpeditionData", kUngated},
    };
    return slots;
}

const std::vector<std::string_view>& SectionRegistry::LoadOrder() {
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> ids;
        for (const Slot& s : Slots()) {
            // This row and the ones below it stay out of the load order, so a section that must be
            // loaded belongs above it.
            if (s.id == "_mLastTime_") break;
            ids.push_back(s.id);
        }
        return ids;
    }();
    return order;
}

// Kept by hand apart from Slots and in another order: _mStageProgressData_ is first here but sixth
// there. A new slot does not appear here by itself. _mOtherInfos2_ is absent because Save handles
// it together with _mOtherInfos_.
const std::vector<std::string_view>& SectionRegistry::FullSaveOrder() {
    static const std::vector<std::string_view> order = {
        "_mStageProgressData_",
        "_mGold_",
        "_mEquipmentData_",
        "_mTalentSkillData_",
        "_mItemData_",
        "_mRankData_",
        "_mPowerData_",
        "_mLastTime_",
        "",
        "_mOtherInfos_",
        "_mPassInfos_",
        "_mSignData_",
        "_mTaskData_",
        "_mLevelFundData_",
        "_mDotData_",
        "_mPlayerData_",
        "_mGrandTotalData_",
        "_mTotalPayData_",
        "_mLuckyEpicData_",
        "_mChristmasData_",
        "_mSpringFestivalData_",
        "_mIllegalZoneData_",
        "_mPlaneData_",
        "_mLuckyChestData_",
        "_mMonthCardData_",
        "_mChargeInfo_",
        "_mEndlessData_",
        "_mExpeditionModeData",
        "_mExpeditionModeReviveState_",
        "_mHonorRoadData",
        "_mSweepData_",
        "_mSweepTypeUnluck_",
        "_mBountyMissionData_",
        "",
    };
    return order;
}

const SectionRegistry::Slot* SectionRegistry::FindSlot(std::string_view id) {
    const auto& slots = Slots();
    const auto it = std::find_if(slots.begin(), slots.end(), [id](const Slot& s) { return s.id == id; });
    return it == slots.end() ? nullptr : &*it;
}

// Finds a slot by its saver's method name, which must be spelt as in the table, for example
// SaveTanlentSkillData or saveDotData.
const SectionRegistry::Slot* SectionRegistry::FindSaver(std::string_view saverName) {
    const auto& slots = Slots();
    const auto it =
        std::find_if(slots.begin(), slots.end(), [saverName](const Slot& s) { return s.saver == saverName; });
    return it == slots.end() ? nullptr : &*it;
}

bool SectionRegistry::Register(std::string_view id, Section section) {
    // Load relies on this check: it dereferences FindSlot without a null test for ids found in
    // sections_.
    if (!FindSlot(id)) {
        engine::Log::Errorf("SectionRegistry: no save section slot \"{}\"", id);
        return false;
    }
    // A second registration replaces the whole earlier section, including callbacks the new one
    // leaves empty.
    sections_[std::string(id)] = std::move(section);
    return true;
}

// The result points at the stored entry, so it must not be used after Unregister of that id.
const SectionRegistry::Section* SectionRegistry::Find(std::string_view id) const {
    const auto it = sections_.find(id);
    return it == sections_.end() ? nullptr : &it->second;
}

void SectionRegistry::Unregister(std::string_view id) {
    if (const auto it = sections_.find(id); it != sections_.end()) sections_.erase(it);
}

// True means that nothing failed, not that something was written: an unknown id and a gated
// section without realSave give true as well.
bool SectionRegistry::Save(std::string_view id, const SaveOwners& owners, ArchiveData& archive, bool isDirectSave,
                           bool realSave) const {
    const Slot* slot = FindSlot(id);
    if (!slot) return true;
    // Kept in a variable so that _mOtherInfos2_ is still saved when _mOtherInfos_ fails; the call
    // then returns false. With realSave false the first is skipped and only the second runs.
    const bool saved = SaveOne(*slot, owners, archive, isDirectSave, realSave);
    // The other-info saver always ends with the (ungated) other-info-2 one, whatever `realSave` says.
    if (slot->id == "_mOtherInfos_")
        return SaveOne(*FindSlot("_mOtherInfos2_"), owners, archive, isDirectSave, false) && saved;
    return saved;
}

bool SectionRegistry::SaveOne(const Slot& slot, const SaveOwners& owners, ArchiveData& archive, bool isDirectSave,
                              bool realSave) const {
    // Leaves before Dirty, so a skipped section does not mark the archive even on a direct save.
    if (slot.gated && !realSave) return true;
    const auto it = sections_.find(slot.id);
    if (it != sections_.end() && it->second.save) {
        try {
            it->second.save(owners, archive);
        } catch (const std::exception& e) {
            // A failed saver does not reach Dirty either. Exceptions not derived from
            // std::exception pass on to the caller.
            Report(slot.saver, e);
            return false;
        }
    }
    // Also reached when no save callback is registered, so a direct save marks the archive then
    // too.
    if (isDirectSave) archive.Dirty();
    return true;
}

bool SectionRegistry::Load(std::string_view id, const SaveOwners& owners, ArchiveData& archive) const {
    const auto it = sections_.find(id);
    if (it == sections_.end() || !it->second.load) return true;
    try {
        it->second.load(owners, archive);
        return true;
    } catch (const std::exception& e) {
        // The exception ends here, so a caller going through LoadOrder can continue with the next
        // section.
        ReportLoad(*FindSlot(id), e);
        return false;
    }
}

// Runs in the order of sections_, not of Slots, so a reset must not count on another section
// having gone first. Unlike in Save and Load nothing is caught: an exception ends the loop and
// reaches the caller.
void SectionRegistry::ResetAll(const SaveOwners& owners) const {
    for (const auto& [id, section] : sections_)
        if (section.reset) section.reset(owners);
}

// Every fix-up gets the same dataVersion and has to decide for itself whether that version
// concerns it; order and exceptions are as in ResetAll.
void SectionRegistry::FixUpAll(const SaveOwners& owners, int dataVersion) const {
    for (const auto& [id, section] : sections_)
        if (section.fixUp) section.fixUp(owners, dataVersion);
}

}  // namespace game
