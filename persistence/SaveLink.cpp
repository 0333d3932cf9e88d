/*
 * Moves player data between the running game and two files, the account's save and the identity
 * file. SectionRegistry turns model state into the save's section texts and back, and SaveIfDirty
 * brings the archive to storage, so a full store needs SaveArchiveData first and SaveIfDirty after
 * it. LoadOrCreateArchieve closes a save open under another name, chooses the file and calls
 * LoadArchiveData, which turns to other copies when sections do not read. Identity writes caused
 * by Sync wait for the end of the frame or an earlier ReleaseHeldIdentity.
 */
#include "persistence/SaveLink.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "persistence/ArchiveData.h"
#include "persistence/SaveReports.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/config/DailyResets.h"
#include "persistence/config/ServerActivities.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "protocol/Plane.pb.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace game {
namespace {

void Warn(std::string_view prefix, const std::exception& e) {
    const std::string text = std::string(prefix) + e.what();
    engine::Log::Warning(text);
    SaveReports::UploadErrorMsg(text);
}

// Installed when the program starts, so the controller made by the splash gets it.
[[maybe_unused]] const bool kInstalled = (SaveLink::Install(), true);

// The identity file whose writes wait for the end of the frame.
std::shared_ptr<UuidArchiveData>& HeldIdentity() {
    static std::shared_ptr<UuidArchiveData> held;
    return held;
}

void ReleaseHeldIdentity() {
    // The slot is emptied before the writes are released, so a nested call finds nothing left to
    // release, and the local pointer keeps the object alive meanwhile.
    if (const auto held = std::exchange(HeldIdentity(), nullptr)) held->ReleaseWrites();
}

// The sync version moves with every change of player data, often several times in one frame (a grant of several
// items, a battle's results): the frame's changes reach the identity file in one write when the frame ends (or
// before the next write or read of the file), not in one write each.
void HoldIdentityForTheFrame(const std::shared_ptr<UuidArchiveData>& uuid) {
    // Outside a frame no end-of-frame step would follow soon, so nothing is held there. A file
    // already held is not held a second time, and a different one is released before the new one
    // takes the single slot.
    if (!uuid || !engine::Runtime::IsInFrame() || HeldIdentity() == uuid) return;
    ReleaseHeldIdentity();
    uuid->HoldWrites();
    HeldIdentity() = uuid;
}

[[maybe_unused]] const bool kFrameEnd = [] {
    engine::Runtime::AddSystem(engine::FramePhase::EndOfFrame, "SaveLink.identity", &ReleaseHeldIdentity, 1000);
    // Quitting may come before the current frame ends, so the held writes are released on that
    // path as well.
    engine::Runtime::AddQuitHook(&ReleaseHeldIdentity);
    return true;
}();

// The identity file written when it changed, with what the frame held of it.
void WriteIdentity(GameManager& gm) {
    // The release comes first, so that SaveIfDirty is not still waiting on the hold that Sync
    // placed.
    ReleaseHeldIdentity();
    if (gm.mUuidData_) gm.mUuidData_->SaveIfDirty();
}

}  // namespace

// The pointer is dropped without ReleaseWrites on purpose; calling ReleaseHeldIdentity here would
// let the old run's changes reach storage.
void SaveLink::Internal_Reset() {
    // A new start: what the last one held and never wrote is gone, as a killed process's would be.
    HeldIdentity() = nullptr;
}

ENGINE_RESET_HOOK(&SaveLink::Internal_Reset)

void SaveLink::Install() {
    // Hands over a factory, not an object, so a SaveLink is built when the slot's user asks for
    // one.
    SaveLinkSlot::Install([] { return std::make_unique<SaveLink>(); });
}

GameManager* SaveLink::GM() {
    return GameManager::GetInstance();
}

// Sections need both the controller and the model, so the result is empty if either is missing.
// The pair refers to the live objects and is fetched anew by each method that uses it.
std::optional<SaveOwners> SaveLink::Owners() {
    GameManager* gm = GM();
    if (!gm || !gm->mRunningData_) return std::nullopt;
    return SaveOwners{*gm, *gm->mRunningData_};
}

// Accepts 1 to 64 ASCII letters, digits, "_" or "-", which rules out path separators and dots.
// Names with a reserved ending are refused even when each character is allowed: "player7" passes,
// "player7bak" does not.
bool SaveLink::IsValidSaveName(std::string_view name) {
    if (name == "Default") return true;
    if (name.empty() || name.size() > 64 || name == "Uuid" || name.ends_with("bak") || name.ends_with("temp"))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
    });
}

std::string SaveLink::DeviceID() {
    return NimboSdk::CalculateMD5Hash(NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_UUID));
}

// Held changes are released before the file is read; otherwise the new object could load a state
// older than the one in memory.
std::shared_ptr<UuidArchiveData> SaveLink::LoadUuidArchive(const std::string& fileName) {
    ReleaseHeldIdentity();
    auto uuid = std::make_shared<UuidArchiveData>(fileName);
    uuid->Load();
    return uuid;
}

bool SaveLink::IsArchiveLoaded() const {
    GameManager* gm = GM();
    return gm && gm->mArchiveData_ && gm->mArchiveData_->IsLoad();
}

bool SaveLink::IsArchiveLoadError() const {
    GameManager* gm = GM();
    return gm && gm->mArchiveData_ && gm->mArchiveData_->IsLoadError();
}

void SaveLink::Sync() {
    GameManager* gm = GM();
    if (!gm || !gm->mUuidData_) return;
    // The hold must be in place before the version is set, or the write that follows from the
    // change would not wait for the frame's end.
    HoldIdentityForTheFrame(gm->mUuidData_);
    gm->mUuidData_->SetSyncVersion(gm->mUuidData_->SyncVersion() + 1);
}

std::string SaveLink::LoginUuid() const {
    GameManager* gm = GM();
    return gm && gm->mUuidData_ ? gm->mUuidData_->LoginUUID() : std::string();
}

void SaveLink::SetLoginUuid(const std::string& uuid) {
    GameManager* gm = GM();
    if (!gm || !gm->mUuidData_) return;
    gm->mUuidData_->SetLoginUUID(uuid);
    // The save is marked changed along with the identity, so the next SaveIfDirty handles both
    // files.
    if (gm->mArchiveData_) gm->mArchiveData_->Dirty();
}

std::string SaveLink::LoginOpenID() const {
    GameManager* gm = GM();
    return gm && gm->mUuidData_ ? gm->mUuidData_->LoginOpenId() : std::string();
}

void SaveLink::SetLoginOpenID(const std::string& openId) {
    GameManager* gm = GM();
    if (gm && gm->mUuidData_) gm->mUuidData_->SetLoginOpenId(openId);
}

bool SaveLink::IsBindOpenId(const std::string& uuid) const {
    GameManager* gm = GM();
    return gm && gm->mUuidData_ && gm->mUuidData_->IsBindOpenId(uuid);
}

// Without an identity file there is no mapping to consult, and the caller's default is the answer.
std::string SaveLink::FindMappedUUid(const std::string& openId, const std::string& platform,
                                     const std::string& defaultID) {
    GameManager* gm = GM();
    return gm && gm->mUuidData_ ? gm->mUuidData_->FindMappedUUid(openId, platform, defaultID) : defaultID;
}

void SaveLink::MarkSocialSignIn(const std::string& platform) {
    GameManager* gm = GM();
    if (!gm || !gm->mUuidData_) return;
    gm->mUuidData_->_Platform_CN = platform;
    gm->mUuidData_->_IsHadOpenID_CN = "true";
    // The two fields above are assigned directly, so the file has to be marked changed by hand.
    gm->mUuidData_->Dirty();
}

void SaveLink::SetUnShowActivityMark(int activityId) {
    ServerActivities::SetUnShowActivityMark(activityId);
}

void SaveLink::DropWorldBossConversionData(ArchiveData* archive) {
    if (archive) archive->_mWorldBossConversionData.clear();
}

// An empty message is passed on as a null notice, not as a notice with empty text.
void SaveLink::CheckNotice(const std::string& msg, int type) {
    if (msg.empty()) {
        ServerConfig::CheckNotice(nullptr);
        return;
    }
    auto notice = std::make_shared<::Notice>();
    notice->set_msg(msg);
    notice->set_type(static_cast<std::uint32_t>(type));
    ServerConfig::CheckNotice(notice);
}

void SaveLink::LoadServerConfigurationAndResets() {
    // The time given is the device's own UTC clock in milliseconds, not one fetched from a server.
    ServerConfig::CheckNetTime(static_cast<std::uint64_t>(engine::Clock::UtcNowMs()));
    ServerConfig::LoadLocalRespLoginDataInStandAlone();
}

void SaveLink::OnNewDay() {
    GameManager* gm = GM();
    if (!gm) return;
    gm->OnNewDay();
    DailyResets::CheckNewDayAndReset();
    gm->CheckAndResetTimingloginTimeInfo();
}

// Common path of the single-section savers. With no archive, controller or model it returns
// quietly, so callers need not check.
void SaveLink::Section(std::string_view id, ArchiveData* archive, bool isDirectSave, bool realSave) {
    const auto owners = Owners();
    if (!archive || !owners) return;
    SectionRegistry::Instance().Save(id, *owners, *archive, isDirectSave, realSave);
}

// Finds the section by the name of its saver method. "SaveDailyVar" is handled before the lookup
// because it has no section, and an unknown name is logged and changes nothing.
void SaveLink::SaveSection(const std::string& saverName, ArchiveData* archive, bool isDirectSave, bool realSave) {
    if (saverName == "SaveDailyVar") {
        // Stores no text of its own: with both flags it only marks the file changed.
        if (archive && isDirectSave && realSave) archive->Dirty();
        return;
    }
    if (const auto* slot = SectionRegistry::FindSaver(saverName)) {
        Section(slot->id, archive, isDirectSave, realSave);
    } else {
        engine::Log::Errorf("SaveSection: no save section is written by {}", saverName);
    }
}

// Defines a saver that forwards both flags to Section under a fixed id.
#define GAME_SECTION3(Name, Id)                                                   \
    void SaveLink::Name(ArchiveData* archive, bool isDirectSave, bool realSave) { \
        Section(Id, archive, isDirectSave, realSave);                             \
    }
// The two-parameter form is for savers without a `realSave` choice; they pass true.
#define GAME_SECTION2(Name, Id)                                    \
    void SaveLink::Name(ArchiveData* archive, bool isDirectSave) { \
        Section(Id, archive, isDirectSave, true);                  \
    }
// Some ids end in an underscore and some do not. They are handed to the registry as written, so
// the spelling must be kept.
GAME_SECTION3(SaveOtherInfo, "_mOtherInfos_")
GAME_SECTION3(SaveEquipmentData, "_mEquipmentData_")
GAME_SECTION3(SaveItemData, "_mItemData_")
GAME_SECTION3(SaveGoldValue, "_mGold_")
GAME_SECTION3(SavePowerData, "_mPowerData_")
GAME_SECTION3(SaveTaskData, "_mTaskData_")
GAME_SECTION3(SaveTanlentSkillData, "_mTalentSkillData_")
GAME_SECTION3(SavePlayerInfo, "_mPlayerData_")
GAME_SECTION3(SaveStageProgress, "_mStageProgressData_")
GAME_SECTION3(SaveRankData, "_mRankData_")
GAME_SECTION3(SaveExpeditionModeData, "_mExpeditionModeData")
GAME_SECTION3(SaveExpeditionModeReviveState, "_mExpeditionModeReviveState_")
GAME_SECTION3(SaveHonorRoadData, "_mHonorRoadData")
GAME_SECTION3(SaveSweepData, "_mSweepData_")
GAME_SECTION3(SaveSweepTypeUnluckTag, "_mSweepTypeUnluck_")
GAME_SECTION3(saveDotData, "_mDotData_")
GAME_SECTION2(SaveSupplyInfo, "_mSupplyData_")
GAME_SECTION2(SaveBountyMissionData, "_mBountyMissionData_")
GAME_SECTION2(SaveTimeLinitBoxData, "_mTimeLimitBoxData_")
GAME_SECTION2(SaveWorldBossConversionData, "_mWorldBossConversionData")
#undef GAME_SECTION3
#undef GAME_SECTION2

void SaveLink::RecordNewItem(const BaseItemData& data) {
    if (GameManager* gm = GM()) gm->mOwnedItemSet.insert(OwnedItemKey(data.mDataTypeIndex_, data.mDataIndex_));
}

// Packs both numbers into one key, the table from bit 48 upwards and the row below it: table 2 and
// row 5 give 2 * 2^48 + 5 = 562949953421317. The same row in two tables thus gives two keys.
std::int64_t SaveLink::OwnedItemKey(int tableId, int row) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(tableId)) << 48) |
           static_cast<std::int64_t>(row);
}

// Collects the model's state into the section texts of the open save; writing the file is left to
// SaveIfDirty. With `realSave` false nothing happens. A save that is not loaded gets no sections,
// so start values do not replace stored progress, but the identity file is marked changed even
// then.
void SaveLink::SaveArchiveData(bool realSave) {
    GameManager* gm = GM();
    const auto owners = Owners();
    if (!realSave || !gm || !owners || !gm->mArchiveData_) return;
    ArchiveData& save = *gm->mArchiveData_;
    if (save.IsLoad()) {
        engine::Log::Debug("Save ArchiveData ing *****************");
        // The version is stamped before the sections, so texts made by this build carry its
        // number.
        save.SetmGameVersion(kGameVersion);
        const auto& registry = SectionRegistry::Instance();
        // The first full save stamps the first-game date (a new save's load never reads that section).
        if (save._mFirstGameInfo_.empty()) registry.Save("_mFirstGameInfo_", *owners, save, true, true);
        for (const std::string_view id : SectionRegistry::FullSaveOrder()) {
            // An empty id in the order is a marker, not a section: it marks the save changed at
            // that point.
            if (id.empty()) {
                save.Dirty();
                continue;
            }
            // A section that fails keeps its previous text; the others are still written.
            if (!registry.Save(id, *owners, save, true, true))
                engine::Log::Warningf("SaveArchiveData Error | Exception :the section {} kept its previous text", id);
        }
        engine::Log::Debug("Save ArchiveData end *****************");
    }
    if (gm->mUuidData_) gm->mUuidData_->Dirty();
}

// Runs a full SaveArchiveData when the sync version has moved since the last call, or when forced.
// The version is noted before the save, so a second unforced call without a new Sync does nothing.
void SaveLink::UpLoadUserData(bool force) {
    GameManager* gm = GM();
    if (!gm || !gm->mUuidData_) return;
    const auto version = static_cast<std::int64_t>(gm->mUuidData_->SyncVersion());
    if (version != gm->mLastUploadSyncVersion_ || force) {
        gm->mLastUploadSyncVersion_ = static_cast<int>(version);
        SaveArchiveData(true);
    }
}

// The order matters: the model is collected into the texts, the texts and the identity go to
// storage, and the model is reset last. An earlier reset would store start values over the
// player's progress. The caller must make sure that an archive is present.
void SaveLink::CloseOpenSave(GameManager& gm) {
    SaveArchiveData(true);
    gm.mArchiveData_->SaveIfDirty();
    WriteIdentity(gm);
    if (const auto owners = Owners()) SectionRegistry::Instance().ResetAll(*owners);
}

// Makes the save called `requested` the open one. An unusable name is replaced by the device id,
// and a save already loaded under the resulting name is left alone, so repeated calls do not
// reread it over newer state in memory.
void SaveLink::LoadOrCreateArchieve(const std::string& requested) {
    GameManager* gm = GM();
    if (!gm) return;
    std::string uuid = requested;
    if (!IsValidSaveName(uuid)) {
        engine::Log::Warningf("LoadOrCreateArchieve: \"{}\" cannot name a save, the device id is used",
                              SaveReports::MaskId(uuid));
        uuid = DeviceID();
    }
    if (gm->mArchiveData_ && gm->mArchiveData_->FileName() == uuid && gm->mArchiveData_->IsLoad()) return;
    // Another account's save: it reaches storage before the model is reused.
    if (gm->mArchiveData_ && gm->mArchiveData_->IsLoad()) CloseOpenSave(*gm);

    std::shared_ptr<ArchiveData> archive;
    // An existing file of this name wins. Failing that, a "Default" save is renamed to it, which
    // carries its progress over to the account. With neither, the archive starts out under the new
    // name.
    if (ArchiveBase::HasExist(uuid)) {
        archive = std::make_shared<ArchiveData>(uuid);
    } else if (ArchiveBase::HasExist("Default")) {
        archive = std::make_shared<ArchiveData>("Default");
        archive->Rename(uuid);
    } else {
        archive = std::make_shared<ArchiveData>(uuid);
    }
    // LoadArchiveData takes the archive from the controller, so it has to be set before the call.
    gm->mArchiveData_ = archive;
    LoadArchiveData();
    if (gm->mFirstTimeStartApp_ == 0) gm->mFirstTimeStartApp_ = static_cast<std::int64_t>(gm->GetTimeStamp(true));
}

// Reads the file and runs the section loaders over it in registry order. An exception ends the
// load at that point and is logged and reported, not passed to the caller.
void SaveLink::LoadArchiveData() {
    GameManager* gm = GM();
    const auto owners = Owners();
    if (!gm || !owners || !gm->mArchiveData_) return;
    ArchiveData& save = *gm->mArchiveData_;
    try {
        engine::Log::Debug("LoadArchiveData " + SaveReports::MaskId(save.FileName()));
        save.Load();
        // A file that could not be loaded ends here, before any section loader or full save
        // touches it.
        if (!save.IsLoad()) return;
        const auto& registry = SectionRegistry::Instance();
        int version = -1;
        bool otherVersion = false;
        // A copy a section of which does not read is damaged: the next copy that reads is tried in its place, the
        // model back at its start values; with none left, this one stays and those sections start over.
        for (;;) {
            version = save.mGameVersion();
            // A negative version does not count as another version, so such a save skips the
            // battle reset and the fix-ups.
            otherVersion = version >= 0 && version != kGameVersion;
            if (otherVersion) {
                gm->mNotCallForceTudor_ = true;
                gm->mEnableUntouchSlow_ = false;
                engine::Log::Warning("Archive Data Version not Equal Game Archive Verison");
                // The battle sections are rewritten at their start values (and the file written) before the loaders
                // below read them, so a battle of another version is never resumed.
                gm->ResetBattleData(true);
            }
            std::string failed;
            // An empty newFlag marks a new save with no sections to read. Nothing can fail then,
            // and the loop ends on its first pass.
            if (!save.newFlag.empty()) {
                // The loop goes on after a failure, so the message names each section that failed,
                // as in "_mGold_, _mRankData_".
                for (const std::string_view id : SectionRegistry::LoadOrder())
                    if (!registry.Load(id, *owners, save)) failed += (failed.empty() ? "" : ", ") + std::string(id);
                // The day's chest counts: the China edition's last section.
                if (GameManager::GAME_CN == 1 && !registry.Load("_mVerifyVersionData_", *owners, save))
                    failed += (failed.empty() ? "" : ", ") + std::string("_mVerifyVersionData_");
            }
            if (failed.empty()) break;
            // A successful call puts another copy's content into `save`, so the loop starts again
            // from the version, which may differ between copies.
            if (!save.LoadNextCopy("the sections " + failed + " do not read")) {
                engine::Log::Warningf("LoadArchiveData: no other copy reads; the sections {} start over", failed);
                break;
            }
            // Sections that did read from the damaged copy have already filled the model; without
            // this reset their values could mix with those of the next copy.
            registry.ResetAll(*owners);
        }
        registry.Load("_mLastTime_", *owners, save);
        // A new save gets its first section texts from the model's start values here.
        if (save.newFlag.empty()) SaveArchiveData(true);
        // `version` still holds the number read from the file, although a full save stamps the
        // current one. The fix-ups run after the loaders because they work on loaded sections.
        if (otherVersion) registry.FixUpAll(*owners, version);
    } catch (const std::exception& e) {
        Warn("LoadArchiveData Error | Exception :", e);
    }
}

// Writes what is already marked changed. Model state that has not been put into a section text is
// not collected here.
void SaveLink::SaveIfDirty() {
    GameManager* gm = GM();
    if (!gm) return;
    if (gm->mArchiveData_) gm->mArchiveData_->SaveIfDirty();
    WriteIdentity(*gm);
}

// Resuming needs no work. On a pause the process may be ended without a further call, so
// everything is stored before returning.
void SaveLink::OnApplicationPause(bool paused) {
    GameManager* gm = GM();
    if (!paused || !gm) return;
    if (gm->mArchiveData_) {
        // Sync places a hold on the identity file when called inside a frame; WriteIdentity below
        // lifts it, so the new version is stored without waiting for the frame's end.
        Sync();
        SaveArchiveData(true);
        gm->mArchiveData_->SaveIfDirty();
    }
    WriteIdentity(*gm);
}

// Follows the steps of a pause, and SaveArchiveData itself copes with a missing archive.
void SaveLink::OnApplicationQuit() {
    GameManager* gm = GM();
    if (!gm) return;
    Sync();
    SaveArchiveData(true);
    if (gm->mArchiveData_) gm->mArchiveData_->SaveIfDirty();
    WriteIdentity(*gm);
}

// Forcing the upload step runs the full save even if the sync version has not moved.
void SaveLink::SaveOnExitGame() {
    GameManager* gm = GM();
    if (!gm) return;
    // The full save first, so the file written here holds every section.
    UpLoadUserData(true);
    if (gm->mArchiveData_) gm->mArchiveData_->SaveIfDirty();
    WriteIdentity(*gm);
}

// Stores the save file alone; the identity file is marked changed by the full save and written by
// a later call.
void SaveLink::SaveBattleResume() {
    GameManager* gm = GM();
    if (!gm || !gm->mArchiveData_) return;
    // Without the full save first the file would pair the new battle state with stale sections.
    SaveArchiveData(true);
    gm->mArchiveData_->SaveIfDirty();
}

// `dirty` marks the save changed and `writeNow` asks for storage at once. With `dirty` alone the
// text waits for the next write; with `writeNow` alone a write takes place if the save was already
// marked.
void SaveLink::StoreBattleSection(ArchiveData* archive, const std::string& field, const std::string& text, bool dirty,
                                  bool writeNow) {
    if (!archive) return;
    const auto slot = ArchiveData::FindTextField(field);
    if (!slot) {
        engine::Log::Errorf("StoreBattleSection: the save has no section {}", field);
        return;
    }
    // `slot` holds a pointer to a member, so the field found by name is assigned on this
    // particular archive.
    archive->*slot = text;
    if (dirty) archive->Dirty();
    // Only a save that was read (or made new) may be written: anything else would overwrite the player's file.
    if (writeNow && archive->IsLoad()) archive->SaveIfDirty();
}

// An empty optional means no archive or no such section, while a section that exists but holds
// nothing gives an empty string. Callers can tell the two apart.
std::optional<std::string> SaveLink::ReadBattleSection(ArchiveData* archive, const std::string& field) const {
    if (!archive) return std::nullopt;
    const auto slot = ArchiveData::FindTextField(field);
    if (!slot) return std::nullopt;
    return archive->*slot;
}

}  // namespace game
