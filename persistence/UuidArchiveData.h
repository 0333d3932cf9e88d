#pragma once

#include "persistence/ArchiveBase.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The identity file "Uuid": who is signed in on this device (the login uuid that names the player save, the open
// id and platform of an account sign-in), which uuids are bound to which sign-in accounts, the server end point,
// and one sync version per uuid. Most setters write the file at once, so identity and sync version reach storage
// independently of the player save.
//
// A damaged binding or version text reads as empty (logged, the file kept aside) instead of leaving the file
// unloaded for the run; uuids and open ids reach the log masked, the JSON texts not at all.
class UuidArchiveData : public ArchiveBase {
public:
    static constexpr const char* kAnonymous = "anonymous";

    explicit UuidArchiveData(std::string fileName);

    const std::string& LoginUUID() const { return _LoginUUID_; }
    void SetLoginUUID(const std::string& v);
    const std::string& LoginOpenId() const { return _LoginOpenID_; }
    void SetLoginOpenId(const std::string& v);
    const std::string& DeviceUid() const { return _deviceUid_; }
    void SetDeviceUid(const std::string& v);
    const std::string& EndPoint() const { return _endPoint_; }
    void SetEndPoint(const std::string& v);
    const std::vector<std::uint8_t>& SyncData() const { return _syncData_; }
    void SetSyncData(std::vector<std::uint8_t> v);
    bool IsSyncDirty() const { return !_syncData_.empty(); }
    std::uint32_t LastSyncVersion() const { return _lastSyncVersion_; }
    void SetLastSyncVersion(std::uint32_t v);
    bool LocalArchiveSaved() const { return _localArchiveSaved_; }
    void SetLocalArchiveSaved(bool v);

    // The version of the login uuid (the plain one while no login uuid is known); a missing entry is made with
    // 0, in memory only.
    std::uint32_t SyncVersion();
    // Stores the version (for the login uuid too) and writes the file at once.
    void SetSyncVersion(std::uint32_t v);

    // The uuid for an account sign-in: the uuid already bound to this (platform, open id), else the default id
    // when it has no other account of that platform, else a new 32-digit uuid.
    std::string FindMappedUUid(const std::string& openId, const std::string& platform, const std::string& defaultID);
    void AddMapUUid(const std::string& uuid, const std::string& openId, const std::string& platform);
    void UnmapOpenIdUUid(const std::string& openId, const std::string& platform, const std::string& uuid);
    // The uuid is bound to a real sign-in account (not only the anonymous one).
    bool IsBindOpenId(const std::string& uuid);
    // The uuids named in the version text, in its order.
    std::vector<std::string> LocalUuids() const;

    void LoadUuidOpenIdDictionary();
    void SaveUuidOpenIdDictionary();
    void LoadMultiUUidSyncVersions();
    void SaveMultiUUidSyncVersions();

    // Lower case, or "anonymous" when empty.
    static std::string PlatformKey(const std::string& platform);

    // Serialised fields, in declaration order (SyncStatus and the two maps are not serialised).
    std::string _deviceUid_;
    std::string _LoginUUID_;
    std::string _LoginOpenID_;
    std::string _Platform_CN;
    std::string _IsHadOpenID_CN;
    std::vector<std::uint8_t> _syncData_;
    std::string _endPoint_;
    std::uint32_t _syncVersion_ = 0;
    std::uint32_t _lastSyncVersion_ = 0;
    std::string _uuid2openIdMap_;
    std::string _localArchiveName_;
    bool _localArchiveSaved_ = false;
    std::int32_t SyncStatus = 0;
    std::optional<std::map<std::string, std::map<std::string, std::string>>> mUuidOpenIdDic;
    std::string _syncVersions_;
    std::map<std::string, std::uint32_t> mSyncVersionDic;

protected:
    const ArchiveFieldList& Fields() const override;
    void SeFloatToString() override;
    void SeStringToFloat() override;

private:
    std::map<std::string, std::map<std::string, std::string>>& Bindings();
    bool mDamagedMaps_ = false;
};

// Constructed by nothing; kept for its file form.
class UserArchiveData : public ArchiveBase {
public:
    explicit UserArchiveData(std::string fileName) : ArchiveBase(std::move(fileName)) {}
    const std::string& LoginUserName() const { return mCurUserName; }
    void SetLoginUserName(const std::string& v) { mCurUserName = v; }
    std::string mCurUserName;

protected:
    const ArchiveFieldList& Fields() const override;
};

// Constructed by nothing; its setters write at once.
class VersionArchiveData : public ArchiveBase {
public:
    explicit VersionArchiveData(std::string fileName) : ArchiveBase(std::move(fileName)) {}
    const std::string& KeshDataVersion() const { return _keshDataVersion; }
    void SetKeshDataVersion(const std::string& v);
    const std::string& VornDataVersion() const { return _vornDataVersion; }
    void SetVornDataVersion(const std::string& v);

protected:
    const ArchiveFieldList& Fields() const override;

private:
    std::string _keshDataVersion;
    std::string _vornDataVersion;
};

}  // namespace game
