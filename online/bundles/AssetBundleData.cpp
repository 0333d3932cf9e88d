/*
 * Reads a bundle list from JSON text into maps, works out which bundle files still have to be
 * downloaded, and writes the list back to disk. Text enters through SetCurrentDependence or
 * FromConfigText, and InitAssetBundleData turns it into the maps of lists_, dropping entries that
 * fail the name, version or size checks. The queries compare those maps with the download folder,
 * where the MD5 in a file name must equal the MD5 of the content. After FromConfigText the maps
 * are out of date until InitAssetBundleData runs. Work for another thread uses a Snapshot, because
 * lists_ has no lock.
 */
#include "online/bundles/AssetBundleData.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/StageBundleContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace game {
namespace {

namespace fs = std::filesystem;

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 have where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Outside text in a log line: cut short.
std::string Shown(const std::string& s) {
    return s.size() > 64 ? s.substr(0, 64) + "..." : s;
}

// The result has at least one entry and empty pieces are kept: "a,b" gives "a" and "b", "a," gives
// "a" and "", an empty text gives a single "". An empty name is passed over later, because no
// listed bundle can have it.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// The largest signed 64-bit value, 9223372036854775807, has 19 digits. A 19-digit text above it
// still passes here, and GetBundleSize then reads it as 0.
bool IsDecimal(const std::string& s) {
    return !s.empty() && s.size() <= 19 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The number after the last "_", 0 when it is not one.
int NumberAfterLastUnderscore(const std::string& name) {
    // "stage_07" gives 7 and a name without "_" is read whole. "stage_" and "stage_7b" give 0,
    // because the whole tail has to be a number.
    const std::size_t us = name.rfind('_');
    const std::string tail = us == std::string::npos ? name : name.substr(us + 1);
    int v = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), v);
    return ec == std::errc() && end == tail.data() + tail.size() ? v : 0;
}

}  // namespace

// ---- checks ----

bool AssetBundleData::IsBundleName(const std::string& name) {
    // With no "/", "." or upper-case letter allowed, a name that passes cannot lead out of the
    // download folder when GetDeFilePath joins it to a path.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Lower-case digits fail on purpose of the comparison in MatchBundleVersion: CreateFileMD5 writes
// upper case and the texts are compared as they stand, so a lower-case version could never match
// its file.
bool AssetBundleData::IsBundleVersion(const std::string& version) {
    return version.size() == 32 && std::all_of(version.begin(), version.end(),
                                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// ---- the lists ----

std::string AssetBundleData::Lists::GetBundleVersion(const std::string& name) const {
    // Empty means not listed. It cannot be a stored version, since the code that fills abVersions
    // demands 32 digits.
    const auto it = abVersions.find(name);
    return it == abVersions.end() ? std::string() : it->second;
}

std::string AssetBundleData::Lists::GetDeFilePath(const std::string& name, const std::string& version) const {
    return (fs::path(downloadPath) / (name + "_" + version + ".ab")).string();
}

// True means that no download is needed, which covers more than a matching file: game data at the
// packaged version counts as present without one, and a name this list lacks has nothing to fetch.
// Otherwise the whole file is read and hashed, so the call takes longer the larger the file is.
bool AssetBundleData::Lists::MatchBundleVersion(const std::string& name, const std::string& version) const {
    if (name == GameDataName && version == ResourcesGameDataVersion) return true;
    if (name == GameDataVornName && version == ResourcesGameDataVornVersion) return true;
    if (!abVersions.count(name)) return true;
    // Only a listed name and version form a path, so nothing outside the folder is opened.
    if (!IsBundleName(name) || !IsBundleVersion(version)) return false;
    const std::string path = GetDeFilePath(name, version);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    return CreateFileMD5(path) == version;
}

// Example: "stage_05" is listed here at version A and in `newer` at version B. The file for B is
// looked for, and "stage_05" is added unless that file exists and hashes to B. If `newer` lacks
// the name, A is used. A name that this list lacks adds nothing, not even its maps.
void AssetBundleData::Lists::UpdateList(std::vector<std::string>& list, const Lists& newer,
                                        const std::string& current) const {
    if (!abVersions.count(current)) return;
    // Each missing name once: a map bundle named twice is downloaded once.
    const auto add = [&list](const std::string& name) {
        if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    };
    std::string version = newer.GetBundleVersion(current);
    if (version.empty()) version = GetBundleVersion(current);
    if (!MatchBundleVersion(current, version)) add(current);
    const auto stage = newer.allStageDepen.find(current);
    if (stage == newer.allStageDepen.end()) return;
    const auto maps = stage->second.find(BundleMapKey);
    if (maps == stage->second.end()) return;
    for (const std::string& raw : maps->second) {
        // The map lists keep the names as written in the text, so they are lowered here to meet
        // the keys of abVersions.
        const std::string name = Lower(raw);
        const std::string mine = GetBundleVersion(name);
        if (!mine.empty() && !MatchBundleVersion(name, mine)) add(name);
    }
}

// ---- parsing and saving ----

std::string AssetBundleData::DownloadFolder() {
    return (fs::path(engine::Application::persistentDataPath()) / kDownloadFolder).string();
}

std::string AssetBundleData::GetConfigPath() {
    return (fs::path(DownloadFolder()) / kConfigFile).string();
}

void AssetBundleData::SetCurrentDependence(const std::string& text) {
    // A text that is not a JSON object lists nothing; the text in use stays, so the stored copy names what the
    // maps hold.
    std::string error;
    const auto doc = engine::JsonText::Parse(text, &error);
    if (doc && doc->is_object())
        currentDependence = text;
    else
        engine::Log::Warning("AssetBundleData: the bundle list is not a JSON object" +
                             (error.empty() ? std::string() : " (" + error + ")") + "; the list in use stays");
    // Runs after a refusal too, so the download folder is set even when there is no usable text
    // yet.
    InitAssetBundleData();
}

AssetBundleData& AssetBundleData::InitAssetBundleData() {
    // The folder is set before parsing, so paths are right even when the text lists nothing, and
    // it overrides a downloadPath read from the stored file. Below, a section replaces its map
    // only when it is present and an object; a missing section leaves the former entries.
    downloadPath = DownloadFolder();
    lists_.downloadPath = downloadPath;
    std::string error;
    const auto doc = engine::JsonText::Parse(currentDependence, &error);
    if (!doc || !doc->is_object()) {
        engine::Log::Warning("AssetBundleData: the bundle list is not a JSON object" +
                             (error.empty() ? std::string() : " (" + error + ")") + "; it lists nothing new");
        return *this;
    }
    if (const auto v = doc->find(assetVersionName); v != doc->end()) {
        std::uint32_t parsed = 0;
        const std::string text = v->is_string() ? v->get<std::string>() : std::string();
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be a number that fits: "12" gives 12, while "12a" stops at the "a"
        // and "4294967296" exceeds 32 bits. A JSON number is refused as well; ListText writes the
        // version as text, so a saved list reads back.
        if (!v->is_string() || ec != std::errc() || end != text.data() + text.size()) {
            engine::Log::Warning("AssetBundleData: \"assetVersion\" is not a decimal text; 0 is used");
            // Needed because from_chars has already stored 12 for "12a". With version 0 DataSaver
            // writes nothing, so a list without a readable version does not replace the stored
            // file.
            parsed = 0;
        }
        assetVersion = parsed;
    }
    if (const auto v = doc->find(abVersionName); v != doc->end()) {
        if (v->is_object()) {
            // Cleared only once the section is known to be an object: bundles gone from the new
            // text disappear, while a damaged section leaves the old entries in place.
            lists_.abVersions.clear();
            for (const auto& [name, value] : v->items()) {
                const std::string version = value.is_string() ? value.get<std::string>() : std::string();
                if (IsBundleName(name) && IsBundleVersion(version))
                    lists_.abVersions[name] = version;
                else
                    engine::Log::Warningf(
                        "AssetBundleData: the version entry \"{}\" is dropped (a bundle name is "
                        "[a-z0-9_], a version 32 upper-case hex digits)",
                        Shown(name));
            }
        } else {
            engine::Log::Warning("AssetBundleData: \"abVersions\" is not an object; left as it was");
        }
    }
    if (const auto v = doc->find(abSizeName); v != doc->end()) {
        if (v->is_object()) {
            lists_.abSizes.clear();
            for (const auto& [name, value] : v->items()) {
                const std::string size = value.is_string() ? value.get<std::string>() : std::string();
                if (IsBundleName(name) && IsDecimal(size))
                    lists_.abSizes[name] = size;
                else
                    engine::Log::Warningf("AssetBundleData: the size entry \"{}\" is dropped", Shown(name));
            }
        } else {
            engine::Log::Warning("AssetBundleData: \"abSizes\" is not an object; left as it was");
        }
    }
    if (const auto v = doc->find(mStageDependence); v != doc->end()) {
        if (v->is_object()) {
            lists_.allStageDepen.clear();
            for (const auto& [stage, keys] : v->items()) {
                if (!IsBundleName(stage) || !keys.is_object()) {
                    engine::Log::Warningf("AssetBundleData: the dependence entry \"{}\" is dropped", Shown(stage));
                    continue;
                }
                // The stage gets its entry even when none of its keys is usable, so
                // PreDownloadOrder still considers it.
                auto& entry = lists_.allStageDepen[stage];
                for (const auto& [key, names] : keys.items()) {
                    if (names.is_string())
                        entry[key] = Split(names.get<std::string>());
                    else
                        engine::Log::Warningf("AssetBundleData: \"{}\".\"{}\" is not a text; dropped", stage,
                                              Shown(key));
                }
            }
        } else {
            engine::Log::Warning("AssetBundleData: \"StageDependence\" is not an object; left as it was");
        }
    }
    return *this;
}

void AssetBundleData::SetResourcesGameDataVersions(const std::string& gameData, const std::string& gameDataVorn) {
    // These two are not part of the list text, so InitAssetBundleData leaves them alone and
    // ToConfigText stores them under keys of their own.
    lists_.ResourcesGameDataVersion = gameData;
    lists_.ResourcesGameDataVornVersion = gameDataVorn;
}

// The reverse of InitAssetBundleData. It writes from the maps, so versions set by
// ModifyBundleVersion are included and dropped entries are gone. Names are joined with commas, as
// Split expects: "a" and "b" become "a,b".
std::string AssetBundleData::ListText() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc[assetVersionName] = std::to_string(assetVersion);
    doc[abVersionName] = lists_.abVersions;
    doc[abSizeName] = lists_.abSizes;
    nlohmann::ordered_json deps = nlohmann::ordered_json::object();
    for (const auto& [stage, keys] : lists_.allStageDepen) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        for (const auto& [key, names] : keys) {
            std::string joined;
            for (std::size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
            entry[key] = joined;
        }
        deps[stage] = std::move(entry);
    }
    doc[mStageDependence] = std::move(deps);
    return doc.dump();
}

std::string AssetBundleData::ToConfigText() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    // The list is stored as one JSON text inside this object. assetVersion has no key here, since
    // it is read back from that inner text.
    doc["downloadPath"] = downloadPath;
    doc["currentDependence"] = currentDependence;
    doc["isFirstUsed"] = isFirstUsed;
    doc["appVersion"] = appVersion;
    doc["jsonVersion"] = jsonVersion;
    doc["ResourcesGameDataVersion"] = lists_.ResourcesGameDataVersion;
    doc["ResourcesGameDataVornVersion"] = lists_.ResourcesGameDataVornVersion;
    // Names read from a damaged list may hold bytes that are not UTF-8; they are written replaced, never thrown on.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool AssetBundleData::FromConfigText(const std::string& text) {
    std::string error;
    const auto doc = engine::JsonText::Parse(text, &error);
    if (!doc || !doc->is_object()) return false;
    // A key that is absent or of another type leaves its field as it was, so a partial file still
    // loads.
    const auto str = [&](const char* key, std::string& out) {
        if (const auto it = doc->find(key); it != doc->end() && it->is_string()) out = it->get<std::string>();
    };
    str("downloadPath", downloadPath);
    str("currentDependence", currentDependence);
    str("appVersion", appVersion);
    str("ResourcesGameDataVersion", lists_.ResourcesGameDataVersion);
    str("ResourcesGameDataVornVersion", lists_.ResourcesGameDataVornVersion);
    if (const auto it = doc->find("isFirstUsed"); it != doc->end() && it->is_boolean()) isFirstUsed = it->get<bool>();
    // The range is tested before the cast, which would turn 4294967296 into 0. A negative or
    // fractional number is not unsigned and is ignored.
    if (const auto it = doc->find("jsonVersion");
        it != doc->end() && it->is_number_unsigned() && it->get<std::uint64_t>() <= UINT32_MAX)
        jsonVersion = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    return true;
}

void AssetBundleData::DataSaver(AssetBundleData* bundleData) {
    if (!bundleData || bundleData->assetVersion == 0) return;
    // The list text has to be rebuilt first, because ToConfigText writes currentDependence and not
    // the maps. Without this step a version set by ModifyBundleVersion would be lost at the next
    // start.
    bundleData->currentDependence = bundleData->ListText();
    // DataCreator compares this with the running app's version name and takes the packaged list
    // when they differ.
    bundleData->appVersion = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_VERSION_NAME);
    engine::Files::CreateDirectory(engine::FileRoot::Persistent, kDownloadFolder);
    if (!engine::Files::WriteAllText(engine::FileRoot::Persistent, std::string(kDownloadFolder) + "/" + kConfigFile,
                                     bundleData->ToConfigText()))
        engine::Log::Warning("AssetBundleData: BundleConfig.ini could not be written: " + engine::Files::LastError());
}

// ---- queries ----

std::int64_t AssetBundleData::GetBundleSize(const std::string& bundleName) const {
    const auto it = lists_.abSizes.find(bundleName);
    if (it == lists_.abSizes.end()) return 0;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    return ec == std::errc() ? v : 0;
}

void AssetBundleData::ModifyBundleVersion(const std::string& stage, const std::string& md5) {
    // Changes a listed bundle and never adds one. An empty md5, which GetBundleVersion returns for
    // an unknown name, fails the check and changes nothing.
    const auto it = lists_.abVersions.find(stage);
    if (it != lists_.abVersions.end() && IsBundleVersion(md5)) it->second = md5;
}

std::string AssetBundleData::GetFilePath(const std::string& bundleName, const std::string& version) const {
    return (fs::path(downloadPath) / (bundleName + "_" + version + ".abc")).string();
}

std::string AssetBundleData::CreateFileMD5(const std::string& filePath) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // EVP_MD_CTX_free accepts null, so one branch covers a failed allocation and a failed start.
    if (!ctx || EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(ctx);
        return {};
    }
    bool ok = true;
    // Only a regular file: a FIFO in a bundle's place would hold the check for ever.
    const bool read = engine::RegularFile::ReadInPieces(filePath, [&](std::string_view piece) {
        // A failure is only noted here; the empty result is returned after the context has been
        // freed.
        if (EVP_DigestUpdate(ctx, piece.data(), piece.size()) != 1) ok = false;
    });
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!read || EVP_DigestFinal_ex(ctx, digest, &length) != 1) ok = false;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF becomes "AF". The 16 bytes of an MD5 thus give the 32
        // digits that IsBundleVersion asks for.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::vector<std::string> AssetBundleData::GetUpdateGameData(const AssetBundleData& bundleData) const {
    std::vector<std::string> list;
    UpdateList(list, bundleData, GameDataName);
    UpdateList(list, bundleData, GameDataVornName);
    return list;
}

std::vector<std::string> AssetBundleData::CheckBundleOfCurrentStage(const AssetBundleData& bundleData) const {
    std::vector<std::string> list;
    if (const GameManager* gm = LiveGameManager())
        UpdateList(list, bundleData, AssetBundleManager::GetBundleName(gm->mCurrentStageIndex_));
    return list;
}

std::vector<std::string> AssetBundleData::GetStageMapBundleNameList(const std::string& stageName) const {
    return GetStageMapIndexBundleNameList(stageName, BundleMapKey);
}

std::vector<std::string> AssetBundleData::GetStageMapIndexBundleNameList(const std::string& stageName,
                                                                         const std::string& mapIndex) const {
    // Names come back as written in the list, not lowered. An unknown stage or key gives an empty
    // list.
    const auto stage = lists_.allStageDepen.find(stageName);
    if (stage == lists_.allStageDepen.end()) return {};
    const auto names = stage->second.find(mapIndex);
    return names == stage->second.end() ? std::vector<std::string>() : names->second;
}

int AssetBundleData::GetStageUnLockNum(const std::string& stageName) {
    // For a stage the number in the name is itself the unlock level, so "stage_07" gives 7. The
    // other modes take theirs from GameManager: one level serves all entries of a mode, except
    // that activities are looked up by their own number. An unknown prefix gives 0.
    if (stageName.starts_with("stage_")) return NumberAfterLastUnderscore(stageName);
    if (stageName.starts_with("tower_")) return GameManager::UL_HonorRoad;
    if (stageName.starts_with("crusademode_")) return GameManager::GetActivityUnlockLevel(GameManager::YuanzhenAcID);
    if (stageName.starts_with("bossrush_")) return GameManager::GetActivityUnlockLevel(GameManager::BossRushAcID);
    if (stageName.starts_with("endless_")) return GameManager::UL_Endless;
    // A row the activity table does not hold answers -1: never a candidate below the player's stage.
    if (stageName.starts_with("activity_"))
        return GameManager::GetActivityUnlockLevel(NumberAfterLastUnderscore(stageName));
    return 0;
}

std::vector<std::string> AssetBundleData::PreDownloadOrder(int unlockStage) const {
    const int u0 = unlockStage;
    std::vector<std::pair<std::string, int>> found;
    // The passes collect candidates and the stable sort orders them by level, so within a level
    // the pass order holds. Example with U = 5, "tower_1" at level 5 and "endless_1" at 3: the
    // passes find stage_05, stage_06, tower_1, endless_1 and stage_06 again, and sorting gives
    // endless_1, stage_05, tower_1, stage_06, stage_06. GetAllResNeedDownloadWithOrder drops the
    // repeats.
    const auto pass = [&](bool stages, auto&& take) {
        for (const auto& [name, keys] : lists_.allStageDepen) {
            if (name.starts_with("stage_") != stages) continue;
            const int u = GetStageUnLockNum(name);
            if (take(u)) found.emplace_back(name, u);
        }
    };
    pass(true, [u0](int u) { return u0 <= u && u <= u0 + 1; });
    pass(false, [u0](int u) { return u0 <= u && u <= u0 + 1; });
    pass(false, [u0](int u) { return u >= 0 && u < u0; });
    pass(true, [u0](int u) { return u == u0 + 1; });
    pass(false, [u0](int u) { return u == u0 + 1; });
    std::string names;
    for (const auto& [name, u] : found) names += (names.empty() ? "" : ",") + name;
    engine::Log::Info("AssetBundleData: pre-download candidates " + names);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> out;
    out.reserve(found.size());
    for (auto& [name, u] : found) out.push_back(std::move(name));
    return out;
}

void AssetBundleData::GetAllResNeedDownloadWithOrder(int unlockStage,
                                                     std::function<void(std::vector<std::string>)> callback) const {
    // The order is worked out before the worker starts, since it reads lists_, which the main
    // thread may change. The worker reads only the snapshot; it is used because UpdateList hashes
    // whole files.
    std::vector<std::string> order = PreDownloadOrder(unlockStage);
    AssetBundleManager::StartWorker([snapshot = Snapshot(), order = std::move(order), callback = std::move(callback)] {
        std::vector<std::string> result;
        for (const std::string& name : order) {
            std::vector<std::string> missing;
            snapshot->UpdateList(missing, *snapshot, name);
            for (std::string& m : missing)
                if (std::find(result.begin(), result.end(), m) == result.end()) result.push_back(std::move(m));
        }
        // A name keeps its first place in the result, so a map shared by two stages is fetched
        // with the earlier one.
        AssetBundleManager::SafeCallback<std::vector<std::string>>(callback, std::move(result));
    });
}

void AssetBundleData::ClearExpiredAbFile() const {
    for (const std::string& file : engine::Files::List(engine::FileRoot::Persistent, kDownloadFolder, ".ab")) {
        // From "stage_05_", an MD5 and ".ab", cutting three characters and splitting at the last
        // "_" gives "stage_05" and the MD5. The first "_" would not do, as bundle names contain
        // "_" themselves.
        const std::string stem = file.substr(0, file.size() - 3);
        const std::size_t us = stem.rfind('_');
        const std::string name = us == std::string::npos ? stem : stem.substr(0, us);
        const std::string part = us == std::string::npos ? std::string() : stem.substr(us + 1);
        const std::string version = GetBundleVersion(name);
        if (!version.empty() && version.ends_with(part)) continue;
        // Reached by files of bundles no longer listed and by files whose MD5 is not the listed
        // one, such as an earlier version.
        engine::Files::Delete(engine::FileRoot::Persistent, std::string(kDownloadFolder) + "/" + file);
    }
}

std::shared_ptr<StageBundleContainer> AssetBundleData::GetStageContainer(
    const std::string& stage, const std::vector<std::string>& mapNameList) const {
    // Only the list is consulted, not the disk, so the container may name files that are still to
    // be downloaded. Null means that the stage itself is unlisted; a map without a version is just
    // left out.
    const std::string version = GetBundleVersion(stage);
    if (version.empty()) return nullptr;
    std::map<std::string, std::string> mapPaths;
    for (const std::string& raw : mapNameList) {
        const std::string name = Lower(raw);
        const std::string mapVersion = GetBundleVersion(name);
        if (!mapVersion.empty()) mapPaths[name] = GetDeFilePath(name, mapVersion);
    }
    return std::make_shared<StageBundleContainer>(stage, GetDeFilePath(stage, version), std::vector<std::string>(),
                                                  std::move(mapPaths));
}

}  // namespace game
