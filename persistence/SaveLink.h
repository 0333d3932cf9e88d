#pragma once

#include "controller/links/ISaveLink.h"
#include "persistence/SectionRegistry.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class ArchiveData;
class GameManager;
class UuidArchiveData;

// Persistence behind the controller's save link: the identity file, opening and reading the player save section
// by section with its version fix-ups, the full save, the sync version and the upload gate, and the moments the
// files reach storage. The save objects live on the controller (`mArchiveData_`, `mUuidData_`).
class SaveLink final : public ISaveLink {
public:
    // The data version every full save stamps.
    static constexpr int kGameVersion = 8;

    // The controller's save link from now on (also installed for controllers made later).
    static void Install();

    std::shared_ptr<UuidArchiveData> LoadUuidArchive(const std::string& fileName) override;
    bool IsArchiveLoaded() const override;
    void Sync() override;
    std::string LoginUuid() const override;
    void SetLoginUuid(const std::string& uuid) override;
    std::string LoginOpenID() const override;
    void SetLoginOpenID(const std::string& openId) override;
    bool IsBindOpenId(const std::string& uuid) const override;
    std::string FindMappedUUid(const std::string& openId, const std::string& platform,
                               const std::string& defaultID) override;
    void MarkSocialSignIn(const std::string& platform) override;
    void CheckNotice(const std::string& msg, int type) override;
    void SetUnShowActivityMark(int activityId) override;
    void DropWorldBossConversionData(ArchiveData* archive) override;
    // The packaged server configuration with the device's clock, then the daily and weekly resets.
    void LoadServerConfigurationAndResets() override;
    // The local date changed while the game ran: the controller's new day, the daily resets and the timed-login
    // windows of the new day.
    void OnNewDay() override;
    // The key of a kind of thing in the kinds ever owned: table id × 2^48, OR-combined with the row.
    static std::int64_t OwnedItemKey(int tableId, int row);
    void SaveArchiveData(bool realSave) override;
    void UpLoadUserData(bool force) override;
    void SaveIfDirty() override;
    void RecordNewItem(const BaseItemData& data) override;

    void SaveOtherInfo(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveEquipmentData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveItemData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveGoldValue(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SavePowerData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveTaskData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveTanlentSkillData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SavePlayerInfo(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveStageProgress(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveRankData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveExpeditionModeData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveExpeditionModeReviveState(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveHonorRoadData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveSweepData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveSweepTypeUnluckTag(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void saveDotData(ArchiveData* archive, bool isDirectSave, bool realSave) override;
    void SaveSupplyInfo(ArchiveData* archive, bool isDirectSave) override;
    void SaveBountyMissionData(ArchiveData* archive, bool isDirectSave) override;
    void SaveTimeLinitBoxData(ArchiveData* archive, bool isDirectSave) override;
    void SaveWorldBossConversionData(ArchiveData* archive, bool isDirectSave) override;
    void SaveSection(const std::string& saverName, ArchiveData* archive, bool isDirectSave, bool realSave) override;

    void LoadOrCreateArchieve(const std::string& uuid) override;
    void LoadArchiveData() override;
    bool IsArchiveLoadError() const override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void SaveOnExitGame() override;
    void SaveBattleResume() override;
    void StoreBattleSection(ArchiveData* archive, const std::string& field, const std::string& text, bool dirty,
                            bool writeNow) override;
    std::optional<std::string> ReadBattleSection(ArchiveData* archive, const std::string& field) const override;

    // The name a player save may have: "Default" or 1 to 64 of [0-9A-Za-z_-], not "Uuid" and not ending like a
    // sibling copy ("bak", "temp"); anything else is replaced by the device id.
    static bool IsValidSaveName(std::string_view name);
    // 32 lower-case hex digits of the MD5 of the SDK's device uuid.
    static std::string DeviceID();
    // The controller and its model; nothing before the controller exists.
    static std::optional<SaveOwners> Owners();
    // Forgets an identity file's writes held for the end of a frame.
    static void Internal_Reset();

private:
    static GameManager* GM();
    void Section(std::string_view id, ArchiveData* archive, bool isDirectSave, bool realSave);
    // Writes the open save (full save, then the file) and puts the model back to its start values.
    void CloseOpenSave(GameManager& gm);
};

}  // namespace game
