/*
 * Keeps downloaded files in a folder on disk and remembers them in a list ordered by recent use,
 * with a map from key to list node for quick lookup. The constructor picks the folder and loads
 * the index; set adds or refreshes an entry and removes the oldest files beyond the capacity.
 * DownloadFile serves a file from disk when it exists and otherwise fetches and stores it, both
 * ending in set. Changes only mark the index as due, so the owner must call Update regularly; the
 * destructor writes whatever is still pending.
 */
#include "FileLRUCache.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpRequest.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

std::string FileLRUCache::defFilePath;
FileLRUCache::Downloader FileLRUCache::downloader = FileLRUCache::DefaultDownloader();

void FileLRUCache::Internal_Reset() {
    defFilePath.clear();
    downloader = DefaultDownloader();
}

ENGINE_RESET_HOOK(&FileLRUCache::Internal_Reset)

namespace {

constexpr std::int64_t kIndexDelayMs = 1000;

// Only a regular file: a FIFO in the index's place would hold the game at start for ever.
bool ReadAll(const std::string& path, std::string& out, std::string& error) {
    auto bytes = engine::RegularFile::Read(path, &error);
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

// Writes beside the target and renames over it, so a write that fails halfway leaves the old file
// as it was. The inner block closes the stream before the rename.
bool WriteAll(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    return !ec;
}

// create_directories also returns false when the folder already exists, so only the error code
// tells a failure.
std::string EnsureFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw fs::filesystem_error("cannot create the cache folder", folder, ec);
    return folder;
}

}  // namespace

FileLRUCache::FileLRUCache(int capacity) : maxCapacity(capacity) {
    const std::string root = engine::Application::persistentDataPath();
    try {
        defFilePath = EnsureFolder(root + "/filecache/");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FileLRUCache init error\n") + e.what());
        std::error_code ec;
        fs::create_directories(root + "/filecache/files/", ec);
        defFilePath = root + "/filecache/files/";
    }
    const std::string index = PathOf(CACHE_FILE);
    std::error_code ec;
    // On a first run there is nothing to load; an empty index is created and the list stays empty.
    if (!fs::exists(index, ec)) {
        WriteAll(index, "");
        return;
    }
    // The callback runs before LoadLocalFile returns, so capturing this is enough here.
    LoadLocalFile(index, [this](const std::string&, std::optional<std::string> data) {
        if (!data) return;
        size = 0;
        for (auto& [key, value] : ParseIndex(*data)) {
            // The index is written most recent first, so the first of two equal keys is the newer
            // one and wins. Appending keeps that order. Nothing is trimmed here: with five entries
            // loaded and a capacity of 3, the next new key leads set to remove three.
            if (cache.count(key)) continue;
            list_.emplace_back(key, value);
            cache[key] = std::prev(list_.end());
            ++size;
        }
    });
}

// Without this, changes made in the last second before closing would be missing from the index.
FileLRUCache::~FileLRUCache() {
    if (IndexDirty()) SaveIndex();
}

// Besides anything that could leave the folder, the index's own name is refused, since evicting
// such an entry would delete the index.
bool FileLRUCache::IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name != CACHE_FILE;
}

void FileLRUCache::set(const std::string& key, const std::string& value) {
    if (key.empty() || value.empty()) return;
    if (!IsPlainFileName(value)) {
        engine::Log::Warning("FileLRUCache: refused a cache entry that is not a plain file name");
        return;
    }
    if (auto it = cache.find(key); it != cache.end()) {
        it->second->second = value;
        // splice moves the node without copying it, so the iterator held in the map stays valid.
        list_.splice(list_.begin(), list_, it->second);
    } else {
        list_.emplace_front(key, value);
        cache[key] = list_.begin();
        ++size;
    }
    // With a capacity of 2 and b, a in the list, adding c gives c, b, a; a's file is deleted and
    // its entry dropped. A file that cannot be deleted does not stop the loop.
    while (size > maxCapacity && !list_.empty()) {
        auto& [oldKey, oldName] = list_.back();
        std::error_code ec;
        fs::remove(PathOf(oldName), ec);
        // oldKey refers into the last node, so the map entry must go before pop_back destroys that
        // node.
        cache.erase(oldKey);
        list_.pop_back();
        --size;
    }
    // Each change moves the due time: sets at 0 ms and 900 ms lead to one write at 1900 ms or
    // later.
    indexDueMs_ = engine::Clock::UtcNowMs() + kIndexDelayMs;
}

// A lookup leaves the order as it is; DownloadFile is what moves a hit to the front, through set.
std::string FileLRUCache::get(const std::string& key) const {
    if (key.empty()) return {};
    auto it = cache.find(key);
    return it == cache.end() ? std::string() : it->second->second;
}

std::vector<std::pair<std::string, std::string>> FileLRUCache::Entries() const {
    return {list_.begin(), list_.end()};
}

void FileLRUCache::Update() {
    if (IndexDirty() && engine::Clock::UtcNowMs() >= indexDueMs_) SaveIndex();
}

void FileLRUCache::SaveIndex() {
    // Cleared before the write, so a failed write is logged once and tried again only after the
    // next change, not on every Update.
    indexDueMs_ = -1;
    if (!WriteAll(PathOf(CACHE_FILE), FormatIndex(Entries()))) {
        engine::Log::Error("FileLRUCache: the index could not be written");
    }
}

// "a^_^x@^@b^_^old/y" gives (a, x) and (b, y). The last entry has no separator after it, so text
// is then set empty, which ends the loop.
std::vector<std::pair<std::string, std::string>> FileLRUCache::ParseIndex(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string_view split = SPLIT_FLAG;
    const std::string_view kv = KEY_VALUE_SPLIT_FLAG;
    while (!text.empty()) {
        const std::size_t end = text.find(split);
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + split.size());
        const std::size_t mid = entry.find(kv);
        if (mid == std::string_view::npos) continue;
        const std::string_view key = entry.substr(0, mid);
        std::string_view value = entry.substr(mid + kv.size());
        // Older indexes held full paths; only the file name is trusted, and only inside the cache folder.
        if (const std::size_t slash = value.find_last_of("/\\"); slash != std::string_view::npos) {
            value = value.substr(slash + 1);
        }
        if (key.empty() || !IsPlainFileName(value)) continue;
        out.emplace_back(key, value);
    }
    return out;
}

// Nothing is escaped, so a key or name that contains either separator would not survive being read
// back. The MD5 names used by DownloadFile cannot contain them.
std::string FileLRUCache::FormatIndex(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    for (const auto& [key, value] : entries) {
        if (!out.empty()) out += SPLIT_FLAG;
        out += key + KEY_VALUE_SPLIT_FLAG + value;
    }
    return out;
}

// Asks the disk, not the list, so a file the index has lost still counts as downloaded and gets
// its entry back in DownloadFile.
bool FileLRUCache::FileDownloaded(const std::string& url) const {
    std::error_code ec;
    return fs::exists(PathOf(NimboSdk::CalculateMD5Hash(url)), ec);
}

// For an empty url, a file on disk or a missing downloader the result arrives before this returns;
// otherwise it comes when the downloader reports.
void FileLRUCache::DownloadFile(const std::string& url, FileResult resultEvent) {
    if (url.empty()) {
        if (resultEvent) resultEvent("", std::nullopt);
        return;
    }
    const std::string name = NimboSdk::CalculateMD5Hash(url);
    if (FileDownloaded(url)) {
        set(name, name);
        LoadLocalFile(PathOf(name), resultEvent);
        return;
    }
    // Captures copies because it may run long after this call has returned. It takes its copy of
    // resultEvent before the download callback moves the original away.
    auto fail = [url, name, resultEvent](const std::string& error) {
        engine::Log::Error("Download File error, url: " + url + ", saveName: " + name + ", www.error: " + error);
        if (resultEvent) resultEvent("", std::nullopt);
    };
    if (!downloader) {
        fail("no downloader");
        return;
    }
    // The callback holds only a weak reference, which expires with the cache. It must be checked
    // before PathOf or set is used, as this may be gone by then.
    std::weak_ptr<int> alive = alive_;
    downloader(url, [this, alive, name, resultEvent = std::move(resultEvent), fail](bool ok, std::string bytes,
                                                                                    const std::string& error) {
        if (!ok) return fail(error);
        if (alive.expired()) return fail("the cache was closed");
        const std::string path = PathOf(name);
        // The file is written before the entry is made, so a failed write never leaves an entry
        // pointing at nothing.
        if (!WriteAll(path, bytes)) return fail("cannot write " + name);
        set(name, name);
        if (resultEvent) resultEvent(path, std::move(bytes));
    });
}

FileLRUCache::Downloader FileLRUCache::DefaultDownloader() {
    return [](const std::string& url, std::function<void(bool ok, std::string bytes, std::string error)> done) {
        auto request = engine::HttpRequest::Get(url);
        // Registered before the request is sent, so a request that completes at once still
        // reports.
        request->OnCompleted([done = std::move(done)](engine::AsyncOperation* op) {
            auto* r = static_cast<engine::HttpRequest*>(op);
            const bool ok = r->result() == engine::HttpRequest::Result::Success;
            if (done) done(ok, ok ? r->text() : std::string(), r->error());
        });
        request->SendWebRequest();
    };
}

void FileLRUCache::LoadLocalFile(const std::string& filePath, const FileResult& resultEvent) {
    std::error_code ec;
    // A missing file is an ordinary answer and gives no log line; a file that exists but cannot be
    // read is logged below.
    if (filePath.empty() || !fs::exists(filePath, ec)) {
        if (resultEvent) resultEvent(filePath, std::nullopt);
        return;
    }
    std::string data;
    std::string error;
    if (!ReadAll(filePath, data, error)) {
        engine::Log::Error("LoadLocal File error, filePath: " + filePath +
                           ", saveName: " + fs::path(filePath).filename().string() + ", www.error: " + error);
        if (resultEvent) resultEvent(filePath, std::nullopt);
        return;
    }
    if (resultEvent) resultEvent(filePath, std::move(data));
}

}  // namespace game
