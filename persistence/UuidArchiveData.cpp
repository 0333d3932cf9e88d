/*
 * Keeps a device's sign-in identity, the accounts bound to each uuid and a sync version per uuid.
 * The bindings and versions are worked on as maps but stored as JSON text: SeStringToFloat parses
 * the text into the maps, SeFloatToString writes the maps back into it, and in between the text
 * can lag behind. FindMappedUUid only picks a uuid for an account, and AddMapUUid records the
 * pair. The login uuid selects which version entry is read and set. Two small archives with plain
 * string fields follow at the end.
 */
#include "persistence/UuidArchiveData.h"

#include "persistence/JsonListText.h"
#include "persistence/SaveReports.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <random>

namespace game {
namespace {

// Takes the text only if all of it is a decimal number that fits 32 bits. "42" gives 42, while "",
// "42x", "-1" and "4294967296" give nothing.
std::optional<std::uint32_t> ParseVersion(const std::string& text) {
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// 32 lower-case hex digits of a random (version 4) GUID.
std::string NewUuid() {
    std::uint8_t bytes[16];
    // RAND_bytes reports success only with 1. Otherwise every byte is drawn again from
    // std::random_device, keeping the low 8 bits of each draw.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device rd;
        for (auto& b : bytes) b = static_cast<std::uint8_t>(rd());
    }
    // These bits mark the GUID's version and variant. A byte 6 of 0xAB becomes 0x4B and a byte 8
    // of 0xC5 becomes 0x85, so the 13th digit is always 4 and the 17th is 8, 9, a or b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const auto b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

}  // namespace

UuidArchiveData::UuidArchiveData(std::string fileName) : ArchiveBase(std::move(fileName)) {}

// The list is built on the first call and shared by all instances, which works because it holds
// member pointers, not values.
const ArchiveFieldList& UuidArchiveData::Fields() const {
    static const ArchiveFieldList fields =
        Concat(BaseFields(), {
                                 Field("_deviceUid_", &UuidArchiveData::_deviceUid_),
                                 Field("_LoginUUID_", &UuidArchiveData::_LoginUUID_),
                                 Field("_LoginOpenID_", &UuidArchiveData::_LoginOpenID_),
                                 Field("_Platform_CN", &UuidArchiveData::_Platform_CN),
                                 Field("_IsHadOpenID_CN", &UuidArchiveData::_IsHadOpenID_CN),
                                 Field("_syncData_", &UuidArchiveData::_syncData_),
                                 Field("_endPoint_", &UuidArchiveData::_endPoint_),
                                 Field("_syncVersion_", &UuidArchiveData::_syncVersion_),
                                 Field("_lastSyncVersion_", &UuidArchiveData::_lastSyncVersion_),
                                 Field("_uuid2openIdMap_", &UuidArchiveData::_uuid2openIdMap_),
                                 Field("_localArchiveName_", &UuidArchiveData::_localArchiveName_),
                                 Field("_localArchiveSaved_", &UuidArchiveData::_localArchiveSaved_),
                                 Field("_syncVersions_", &UuidArchiveData::_syncVersions_),
                             });
    return fields;
}

// The bindings are keyed by this form, so "Guest" and "guest" reach the same entry. The lambda
// takes unsigned char because std::tolower is undefined for negative values other than EOF.
std::string UuidArchiveData::PlatformKey(const std::string& platform) {
    if (platform.empty()) return kAnonymous;
    std::string p = platform;
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return p;
}

// Also switches the entry that SyncVersion and SetSyncVersion work on, so set the uuid before the
// version that belongs to it.
void UuidArchiveData::SetLoginUUID(const std::string& v) {
    _LoginUUID_ = v;
    SaveImmediately();
}
void UuidArchiveData::SetLoginOpenId(const std::string& v) {
    _LoginOpenID_ = v;
    SaveImmediately();
}
void UuidArchiveData::SetDeviceUid(const std::string& v) {
    _deviceUid_ = v;
    SaveImmediately();
}
void UuidArchiveData::SetEndPoint(const std::string& v) {
    _endPoint_ = v;
    Dirty();
}
// An empty vector makes IsSyncDirty return false again.
void UuidArchiveData::SetSyncData(std::vector<std::uint8_t> v) {
    _syncData_ = std::move(v);
    Dirty();
}
void UuidArchiveData::SetLastSyncVersion(std::uint32_t v) {
    _lastSyncVersion_ = v;
    SaveImmediately();
}
void UuidArchiveData::SetLocalArchiveSaved(bool v) {
    _localArchiveSaved_ = v;
    SaveImmediately();
}

std::uint32_t UuidArchiveData::SyncVersion() {
    if (_LoginUUID_.empty()) return _syncVersion_;
    return mSyncVersionDic.try_emplace(_LoginUUID_, 0).first->second;
}

// The plain version follows every change, whichever uuid is signed in. SeStringToFloat uses it as
// the start value for a login uuid that has no entry yet.
void UuidArchiveData::SetSyncVersion(std::uint32_t v) {
    _syncVersion_ = v;
    if (!_LoginUUID_.empty()) mSyncVersionDic[_LoginUUID_] = v;
    SaveImmediately();
}

// Loads on first use. The loader creates the map before it can return early, so the dereference
// holds even for empty or damaged text. A later reload replaces the map and ends the life of
// references handed out here.
std::map<std::string, std::map<std::string, std::string>>& UuidArchiveData::Bindings() {
    if (!mUuidOpenIdDic) LoadUuidOpenIdDictionary();
    return *mUuidOpenIdDic;
}

std::string UuidArchiveData::FindMappedUUid(const std::string& openId, const std::string& platform,
                                            const std::string& defaultID) {
    const std::string p = PlatformKey(platform);
    auto& bindings = Bindings();
    std::string result;
    // The map is sorted by uuid, so if several uuids hold this account, the smallest one wins.
    for (const auto& [uuid, accounts] : bindings) {
        const auto it = accounts.find(p);
        if (it != accounts.end() && it->second == openId) {
            result = uuid;
            break;
        }
    }
    if (result.empty()) {
        const auto d = bindings.find(defaultID);
        const std::string* bound = nullptr;
        if (d != bindings.end()) {
            const auto it = d->second.find(p);
            if (it != d->second.end()) bound = &it->second;
        }
        // Take u1 bound to open id 7 on this platform. Open id 7 gives u1; open id 8 with default
        // u1 gives a new uuid, so two accounts do not share one; open id 8 with default u2 gives
        // u2. The choice is not stored here.
        result = (!bound || *bound == openId) ? defaultID : NewUuid();
    }
    engine::Log::Debugf("FindMappedUUid platform {} default {} result {}", p, SaveReports::MaskId(defaultID),
                        SaveReports::MaskId(result));
    return result;
}

// A uuid holds one open id per platform, so a second call for the same platform replaces the
// first. An empty uuid or open id is ignored.
void UuidArchiveData::AddMapUUid(const std::string& uuid, const std::string& openId, const std::string& platform) {
    if (uuid.empty() || openId.empty()) return;
    const std::string p = PlatformKey(platform);
    Bindings()[uuid][p] = openId;
    engine::Log::Debugf("AddMapUUid {} {} {}", SaveReports::MaskId(uuid), p, SaveReports::MaskId(openId));
    Dirty();
}

void UuidArchiveData::UnmapOpenIdUUid(const std::string& openId, const std::string& platform, const std::string& uuid) {
    const std::string p = PlatformKey(platform);
    auto& bindings = Bindings();
    // Drops the uuid with its accounts on all platforms. The next step then removes every other
    // uuid that holds this open id on this platform, and it runs even when no uuid is given.
    if (!uuid.empty()) bindings.erase(uuid);
    std::erase_if(bindings, [&](const auto& entry) {
        const auto it = entry.second.find(p);
        return it != entry.second.end() && it->second == openId;
    });
}

bool UuidArchiveData::IsBindOpenId(const std::string& uuid) {
    const auto& bindings = Bindings();
    const auto it = bindings.find(uuid);
    if (it == bindings.end()) return false;
    // Platform keys are unique, so of two or more at least one is not the anonymous one. A uuid
    // with no accounts, or only the anonymous one, counts as unbound.
    return it->second.size() > 1 || (it->second.size() == 1 && it->second.begin()->first != kAnonymous);
}

std::vector<std::string> UuidArchiveData::LocalUuids() const {
    std::vector<std::string> uuids;
    // With exceptions turned off, text that does not parse gives a discarded value, which is
    // neither array nor object, so the result is an empty list. This reads the stored text, so
    // uuids added to the map since it was last written do not show.
    const auto root = nlohmann::json::parse(_syncVersions_, nullptr, false);
    if (!root.is_array() && !root.is_object()) return uuids;
    for (const auto& e : root) {
        if (!e.is_object()) continue;
        const auto k = e.find("key");
        if (k != e.end() && k->is_string()) uuids.push_back(k->get<std::string>());
    }
    return uuids;
}

// The text is nested: the outer JSON maps each uuid to a string that is itself JSON, from platform
// to open id. Damage to the outer text loses all bindings, damage to an inner one only those of
// its uuid, which stays with no accounts.
void UuidArchiveData::LoadUuidOpenIdDictionary() {
    mUuidOpenIdDic.emplace();
    if (_uuid2openIdMap_.empty()) return;
    std::map<std::string, std::string> outer;
    try {
        JsonListText::LoadFromJsonStr(_uuid2openIdMap_, outer);
    } catch (const std::exception&) {
        engine::Log::Warning("Uuid archive: the account bindings do not read, taken as none");
        mDamagedMaps_ = true;
        return;
    }
    for (const auto& [uuid, text] : outer) {
        std::map<std::string, std::string> accounts;
        try {
            JsonListText::LoadFromJsonStr(text, accounts);
        } catch (const std::exception&) {
            engine::Log::Warningf("Uuid archive: the bindings of {} do not read, taken as none",
                                  SaveReports::MaskId(uuid));
            mDamagedMaps_ = true;
            // Drops anything read before the exception, so a uuid does not end up with part of its
            // accounts.
            accounts.clear();
        }
        (*mUuidOpenIdDic)[uuid] = std::move(accounts);
    }
}

void UuidArchiveData::SaveUuidOpenIdDictionary() {
    // Bindings that were never loaded leave the stored text alone; going on would replace it with
    // an empty map.
    if (!mUuidOpenIdDic) return;
    std::map<std::string, std::string> outer;
    for (const auto& [uuid, accounts] : *mUuidOpenIdDic) outer[uuid] = JsonListText::GenerateJsonStr(accounts);
    _uuid2openIdMap_ = JsonListText::GenerateJsonStr(outer);
}

void UuidArchiveData::LoadMultiUUidSyncVersions() {
    // Cleared before any return, so a reload replaces the versions instead of merging with old
    // ones.
    mSyncVersionDic.clear();
    if (_syncVersions_.empty()) return;
    std::map<std::string, std::string> texts;
    try {
        JsonListText::LoadFromJsonStr(_syncVersions_, texts);
    } catch (const std::exception&) {
        engine::Log::Warning("Uuid archive: the sync versions do not read, taken as none");
        mDamagedMaps_ = true;
        return;
    }
    for (const auto& [uuid, text] : texts) {
        // An entry whose text is not a valid number is left out, and the rest still load.
        if (const auto v = ParseVersion(text)) mSyncVersionDic[uuid] = *v;
    }
}

void UuidArchiveData::SaveMultiUUidSyncVersions() {
    std::map<std::string, std::string> texts;
    for (const auto& [uuid, v] : mSyncVersionDic) texts[uuid] = std::to_string(v);
    _syncVersions_ = JsonListText::GenerateJsonStr(texts);
}

void UuidArchiveData::SeFloatToString() {
    ArchiveBase::SeFloatToString();
    SaveUuidOpenIdDictionary();
    SaveMultiUUidSyncVersions();
    engine::Log::Debugf("Uuid archive: {} bound uuids, {} sync versions", mUuidOpenIdDic ? mUuidOpenIdDic->size() : 0,
                        mSyncVersionDic.size());
}

void UuidArchiveData::SeStringToFloat() {
    ArchiveBase::SeStringToFloat();
    // The flag is reset first because both loaders can set it, and it is read only after both have
    // run, so one damaged text is enough to keep the copy.
    mDamagedMaps_ = false;
    LoadUuidOpenIdDictionary();
    LoadMultiUUidSyncVersions();
    // Must follow the loader, which clears the map. With a plain version of 5, a login uuid
    // without an entry gets 5, while one already at 9 keeps 9.
    if (!_LoginUUID_.empty()) mSyncVersionDic.try_emplace(_LoginUUID_, _syncVersion_);
    if (mDamagedMaps_) KeepLoadedCopyAside();
}

const ArchiveFieldList& UserArchiveData::Fields() const {
    static const ArchiveFieldList fields =
        Concat(BaseFields(), {Field("mCurUserName", &UserArchiveData::mCurUserName)});
    return fields;
}

const ArchiveFieldList& VersionArchiveData::Fields() const {
    static const ArchiveFieldList fields =
        Concat(BaseFields(), {
                                 Field("_keshDataVersion", &VersionArchiveData::_keshDataVersion),
                                 Field("_vornDataVersion", &VersionArchiveData::_vornDataVersion),
                             });
    return fields;
}

// Writes on each call, so setting both versions one after the other saves twice.
void VersionArchiveData::SetKeshDataVersion(const std::string& v) {
    _keshDataVersion = v;
    SaveImmediately();
}

void VersionArchiveData::SetVornDataVersion(const std::string& v) {
    _vornDataVersion = v;
    SaveImmediately();
}

}  // namespace game
