#pragma once

// Neutral stand-ins of the links the game installs from the modules above the controller: what a test program
// that leaves such a module out gets (NeutralLinks.cpp installs each where the program installs none). Each keeps
// nothing and answers no: no save, no identity, no analytics, no bundles, no emitters. The game itself never runs
// them; app/tests/InstalledLinksTest.cpp holds it to its own.

#include "controller/links/BundleContainer.h"
#include "controller/links/IBulletEmitterSpawner.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "persistence/SaveNeighbours.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Behaves as a save that is neither loaded nor broken. Arguments are dropped unread, so nothing
// reaches the disk and no archive passed in is changed.
class NeutralSaveLink : public game::ISaveLink {
public:
    // Null for any id, so the caller has to take its path for a missing archive.
    std::shared_ptr<game::UuidArchiveData> LoadUuidArchive(const std::string&) override { return nullptr; }
    // Stays false even after LoadArchiveData or LoadOrCreateArchieve, which do nothing here. Code
    // that polls for a loaded archive through this link would wait until its own limit.
    bool IsArchiveLoaded() const override { return false; }
    void Sync() override {}
    void SaveArchiveData(bool) override {}
    void UpLoadUserData(bool) override {}
    void SaveIfDirty() override {}
    void RecordNewItem(const game::BaseItemData&) override {}
    // The section is dropped: storing one and then calling ReadBattleSection with the same name
    // still gives nullopt.
    void StoreBattleSection(game::ArchiveData*, const std::string&, const std::string&, bool, bool) override {}
    std::string LoginUuid() const override { return {}; }
    // Not kept: after SetLoginUuid("a"), LoginUuid() is still empty. The open id pair below works
    // the same way.
    void SetLoginUuid(const std::string&) override {}
    std::string LoginOpenID() const override { return {}; }
    void SetLoginOpenID(const std::string&) override {}
    bool IsBindOpenId(const std::string&) const override { return false; }
    // No mapping exists, so the fallback is handed back as a copy: a call with the default "u1"
    // answers "u1" whatever the first two arguments are.
    std::string FindMappedUUid(const std::string&, const std::string&, const std::string& defaultID) override {
        return defaultID;
    }
    void MarkSocialSignIn(const std::string&) override {}
    void CheckNotice(const std::string&, int) override {}
    void LoadServerConfigurationAndResets() override {}
    void OnNewDay() override {}
    void SetUnShowActivityMark(int) override {}
    void DropWorldBossConversionData(game::ArchiveData*) override {}
    // nullopt means that there is no such section, which a caller can tell from a section that is
    // present but holds an empty string.
    std::optional<std::string> ReadBattleSection(game::ArchiveData*, const std::string&) const override {
        return std::nullopt;
    }
    // The archive pointer is not dereferenced in this or the following section writers, so a null
    // one does no harm here, and neither flag makes a difference.
    void SaveOtherInfo(game::ArchiveData*, bool, bool) override {}
    void SaveEquipmentData(game::ArchiveData*, bool, bool) override {}
    void SaveItemData(game::ArchiveData*, bool, bool) override {}
    void SaveGoldValue(game::ArchiveData*, bool, bool) override {}
    void SavePowerData(game::ArchiveData*, bool, bool) override {}
    void SaveTaskData(game::ArchiveData*, bool, bool) override {}
    void SaveTanlentSkillData(game::ArchiveData*, bool, bool) override {}
    void SavePlayerInfo(game::ArchiveData*, bool, bool) override {}
    void SaveStageProgress(game::ArchiveData*, bool, bool) override {}
    void SaveRankData(game::ArchiveData*, bool, bool) override {}
    void SaveExpeditionModeData(game::ArchiveData*, bool, bool) override {}
    void SaveExpeditionModeReviveState(game::ArchiveData*, bool, bool) override {}
    void SaveHonorRoadData(game::ArchiveData*, bool, bool) override {}
    void SaveSweepData(game::ArchiveData*, bool, bool) override {}
    void SaveSweepTypeUnluckTag(game::ArchiveData*, bool, bool) override {}
    void saveDotData(game::ArchiveData*, bool, bool) override {}
    void SaveSupplyInfo(game::ArchiveData*, bool) override {}
    void SaveBountyMissionData(game::ArchiveData*, bool) override {}
    void SaveTimeLinitBoxData(game::ArchiveData*, bool) override {}
    void SaveWorldBossConversionData(game::ArchiveData*, bool) override {}
    void SaveSection(const std::string&, game::ArchiveData*, bool, bool) override {}
    void LoadOrCreateArchieve(const std::string&) override {}
    void LoadArchiveData() override {}
    // False together with IsArchiveLoaded() being false: the load has not succeeded, yet no error
    // is reported either.
    bool IsArchiveLoadError() const override { return false; }
    void OnApplicationPause(bool) override {}
    void OnApplicationQuit() override {}
    void SaveOnExitGame() override {}
    void SaveBattleResume() override {}
};

// Swallows analytics and mail calls and starts no payment or login. Queries answer that nothing is
// owned, counted or bound.
class NeutralOnlineLink : public game::IOnlineLink {
public:
    std::string BackEndUUID() const override { return {}; }
    // No facade: the controller opens the save itself.
    bool SetBackEndUUID(const std::string&) override { return false; }
    void doGetCoinReachValueDot(int) override {}
    void doSaveGetDiamondValue(int) override {}
    void GoodsChangeByTypeDoDot(int, const std::string&, int, bool) override {}
    void DoSaveGoodsGetValue(const game::BaseItemData&) override {}
    void doEquipmentChangeDot(bool, const std::string&,
                              const std::vector<std::shared_ptr<game::BaseEquipmentData>>&) override {}
    void GeneratorVip20MovieTicket() override {}
    void GenerateVipMovieTickets() override {}
    bool IsOwnedItem(const game::BaseItemData&) override { return false; }
    int GetSaveGoodsValueByType(int) const override { return 0; }
    void doLevelSuccessDot(bool) override {}
    void DoNormalStageDot() override {}
    void dotAirSupply() override {}
    void doBattleStartDot() override {}
    void doFirstPassStageDoDotLogic() override {}
    void DoAFDotPointLogic() override {}
    void doAdPlayDot() override {}
    // Overloaded with the version below. A derived class that overrides only one of them hides the
    // other from calls made through the derived type, unless it adds a using-declaration; calls
    // through the interface still find both.
    void doConsumeStaminaDot(int) override {}
    void doConsumeStaminaDot(const std::string&, int) override {}
    void GeneratorMonthCardMailReward() override {}
    void GeneratorDistinguishedMonthCardMailReward() override {}
    void SendVipMovieTicketsRewardMail() override {}
    void CheckSubscriptions() override {}
    // Starts no purchase, and OnPaymentResult is not called from here, so a test of what follows a
    // payment has to deliver the result itself.
    void PayWithPayload(int, const std::string&) override {}
    std::string EncipherPayload(const PaymentItems&) override { return {}; }
    // False, with the PaymentItems reference left exactly as the caller passed it, so its contents
    // say nothing about the charge point.
    bool ChargePointPayload(const game::ChargePointInfo&, PaymentItems&) override { return false; }
    void OnPaymentResult(int, int) override {}
    void OnPaymentResultWithPayload(int, int, const std::string&) override {}
    void GoSplash() override {}
};

// No asset delivery: every stage plays from the packaged content.
class NeutralAssetBundleLink : public game::IAssetBundleLink {
public:
    // This getter and the five below answer null for any number, which the caller takes as having
    // no delivered bundle.
    std::shared_ptr<game::BundleContainer> GetStageContainer(int) override { return nullptr; }
    std::shared_ptr<game::BundleContainer> GetActivityContainer(int) override { return nullptr; }
    std::shared_ptr<game::BundleContainer> GetEndlessStageContainer(int) override { return nullptr; }
    std::shared_ptr<game::BundleContainer> GetBossRushStageContainer(int) override { return nullptr; }
    std::shared_ptr<game::BundleContainer> GetExpeditionStageContainer(int) override { return nullptr; }
    std::shared_ptr<game::BundleContainer> GetHonorRoadContainer(int) override { return nullptr; }
    // Nothing is verified, and the flag is ignored. The callback runs inside this call, before it
    // returns, so the caller must have its state ready beforehand.
    void VerifiedGameDataBundle(bool, std::function<void(const std::string& path)> done) override {
        // Calling an empty std::function throws std::bad_function_call, hence the test. The {}
        // becomes an empty path; leaving the call out would strand a caller that waits for
        // completion.
        if (done) done({});
    }
};

// Spawning yields no object for any emitter name, so callers must check the result before they use
// it.
class NeutralBulletEmitterSpawner : public game::IBulletEmitterSpawner {
public:
    engine::GameObject* Spawn(const std::string&, engine::Behaviour*, const engine::Vector3&, bool) override {
        return nullptr;
    }
};

// Persistence's neighbours with none of the later parts: the network time is kept (the start-up sets it and the
// battle pass reads it back), everything else answers no.
class NeutralSaveNeighbours : public game::ISaveNeighbours {
public:
    bool IsCurrentLimited() override { return false; }
    std::string CurrentLimitedDesc() override { return {}; }
    bool IsInBlackList() override { return false; }
    void AbortRequestLogin() override {}
    // Kept as given and not advanced by any clock: after SetNetManagerTime(5000), the getter
    // answers 5000 until the next set.
    void SetNetManagerTime(std::uint64_t ms) override { netTime_ = ms; }
    std::uint64_t GetNetManagerTime() override { return netTime_; }
    void GeneratorMonthCardMailReward() override {}
    void GeneratorDistinguishedMonthCardMailReward() override {}
    void SendVipMovieTicketsRewardMail() override {}
    void OnNetTimeArrived() override {}
    void ShowNoticePopup(const std::string&, bool, const std::string&) override {}
    void ShowNotice(const std::string&, std::uint32_t) override {}
    void CheckPaymentKAC(const PaymentKAC*) override {}
    void InitTimedRefreshInfo(const std::string&, std::uint32_t, const std::string&) override {}
    void GetSingleTimedRefreshInfo(const std::string&) override {}
    void OnNewDay() override {}
    void CheckNewDayAndRestDailyTaskData() override {}
    void CheckAndResetTimingloginTimeInfo() override {}
    void CheckExpeditionActivityReset(const Activity&, bool) override {}
    void InitWeekTaskData() override {}
    void UpdateWeekTaskProgress(int, int) override {}

private:
    std::uint64_t netTime_ = 0;
};

// Slot is the link's installation point and Neutral the class to put there. The slot receives a
// factory, not an object, and each call of that factory makes a fresh Neutral owned by the
// returned unique_ptr.
template <class Slot, class Neutral>
void InstallIfEmpty() {
    if (!Slot::IsInstalled()) Slot::Install([] { return std::make_unique<Neutral>(); });
}

// Installs each stand-in whose slot the program left empty (done at start-up by NeutralLinks.cpp in every test
// program of a module; a test that empties a slot calls it again).
inline void InstallNeutralLinksWhereMissing() {
    InstallIfEmpty<game::SaveLinkSlot, NeutralSaveLink>();
    InstallIfEmpty<game::OnlineLinkSlot, NeutralOnlineLink>();
    InstallIfEmpty<game::AssetBundleLinkSlot, NeutralAssetBundleLink>();
    InstallIfEmpty<game::BulletEmitterSpawnerSlot, NeutralBulletEmitterSpawner>();
    InstallIfEmpty<game::SaveNeighboursSlot, NeutralSaveNeighbours>();
}

}  // namespace testsupport
