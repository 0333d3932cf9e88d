#pragma once

#include "controller/links/LinkSlot.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class ArchiveData;
class BaseItemData;
class UuidArchiveData;

// What the controller and the player model ask of persistence: the identity file, the section writers by
// name, the sync version, the full save and the upload. The controller's operations of the same names
// forward here. Every member is pure: persistence installs its own (persistence/SaveLink.h); a program without it (the
// controller's tests) installs a double of tests/support first.
//
// Section writers take (archive, isDirectSave, realSave): the section reaches the save object only when
// `realSave`, and the file is marked changed when `isDirectSave`. The model calls them with (archive, true,
// false), so the content goes out with the next full save. The two-argument writers write at once.
class ISaveLink {
public:
    virtual ~ISaveLink() = default;

    // The identity file ("Uuid"), made and loaded while the controller is created; null when not kept.
    virtual std::shared_ptr<UuidArchiveData> LoadUuidArchive(const std::string& fileName) = 0;
    virtual bool IsArchiveLoaded() const = 0;
    // Raises the sync version of the login uuid by one.
    virtual void Sync() = 0;
    // With `realSave` and a loaded save: every section into the save object, both files marked changed.
    virtual void SaveArchiveData(bool realSave) = 0;
    // The full save when the sync version moved since the last call, or when forced.
    virtual void UpLoadUserData(bool force) = 0;
    // Writes the save and identity files when they hold unwritten changes.
    virtual void SaveIfDirty() = 0;
    // Adds the item's kind (table id × 2^48 + row) to the kinds ever owned.
    virtual void RecordNewItem(const BaseItemData& data) = 0;

    // The battle-resume sections ("_mBattleData_", "_mBattleDetailData_", "_mExpeditionBattleData_"): the
    // controller builds their text; `dirty` marks the save changed, `writeNow` writes the file at once.
    virtual void StoreBattleSection(ArchiveData*, const std::string& field, const std::string& text, bool dirty,
                                    bool writeNow) = 0;
    // The login uuid of the identity file; empty when none is stored.
    virtual std::string LoginUuid() const = 0;
    // The identity file's login uuid (the player's save is marked changed as well) and open id, written at once.
    virtual void SetLoginUuid(const std::string& uuid) = 0;
    virtual std::string LoginOpenID() const = 0;
    virtual void SetLoginOpenID(const std::string& openId) = 0;
    // The uuid has a social-account binding in the identity file.
    virtual bool IsBindOpenId(const std::string& uuid) const = 0;
    // The uuid for a social sign-in: the account's binding, else `defaultID` when free, else a new id.
    virtual std::string FindMappedUUid(const std::string& openId, const std::string& platform,
                                       const std::string& defaultID) = 0;
    // Records a social sign-in on `platform` in the identity file and marks it changed.
    virtual void MarkSocialSignIn(const std::string& platform) = 0;
    // The notice check with a new notice record of that text and type; an empty text clears the notice.
    virtual void CheckNotice(const std::string& msg, int type) = 0;
    // The packaged server configuration with the server clock, and the daily and weekly resets.
    virtual void LoadServerConfigurationAndResets() = 0;
    // The local date changed while the game ran: the daily resets.
    virtual void OnNewDay() = 0;
    // The activity's new-activity mark is seen today (the mark's day stamp, the other-info section, the hint).
    virtual void SetUnShowActivityMark(int activityId) = 0;
    // Drops the saved world-boss exchange counts of the save object (a new week starts from the table).
    virtual void DropWorldBossConversionData(ArchiveData*) = 0;
    // The text of that section; none without a save.
    virtual std::optional<std::string> ReadBattleSection(ArchiveData*, const std::string& field) const = 0;

    virtual void SaveOtherInfo(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveEquipmentData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveItemData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveGoldValue(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SavePowerData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveTaskData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveTanlentSkillData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SavePlayerInfo(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveStageProgress(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveRankData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveExpeditionModeData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveExpeditionModeReviveState(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveHonorRoadData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveSweepData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    virtual void SaveSweepTypeUnluckTag(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    // The analytics section.
    virtual void saveDotData(ArchiveData* archive, bool isDirectSave, bool realSave) = 0;

    virtual void SaveSupplyInfo(ArchiveData* archive, bool isDirectSave) = 0;
    virtual void SaveBountyMissionData(ArchiveData* archive, bool isDirectSave) = 0;
    virtual void SaveTimeLinitBoxData(ArchiveData* archive, bool isDirectSave) = 0;
    virtual void SaveWorldBossConversionData(ArchiveData* archive, bool isDirectSave) = 0;

    // Any section writer by its saver's name ("SavePassInfo"), so later sections need no new operation here.
    virtual void SaveSection(const std::string& saverName, ArchiveData* archive, bool isDirectSave, bool realSave) = 0;
    // Opens the save of the uuid (an older "Default" save moves to it) and reads it into the model; the save
    // open before is written first.
    virtual void LoadOrCreateArchieve(const std::string& uuid) = 0;
    virtual void LoadArchiveData() = 0;
    // Every copy of the open save failed to read: the game goes on from a new save.
    virtual bool IsArchiveLoadError() const = 0;
    // The moments the files reach storage: application pause and quit, the exit dialog, the battle-resume save.
    // To the background (true) and at quit the sync version goes up, the full save fills the save object, and the
    // player's save and the identity file are written when changed.
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void OnApplicationQuit() = 0;
    virtual void SaveOnExitGame() = 0;
    virtual void SaveBattleResume() = 0;
};

using SaveLinkSlot = LinkSlot<ISaveLink>;

}  // namespace game
