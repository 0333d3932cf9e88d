#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Disk cache of downloaded files, most recently used first, at most `maxCapacity` entries; the oldest
// entry's file is deleted when a new one pushes it out. The index ("filedirmeta" in the cache folder) keeps
// file names only; they always resolve inside the cache folder.
class FileLRUCache {
public:
    static constexpr const char* CACHE_FILE = "filedirmeta";
    static constexpr const char* SPLIT_FLAG = "@^@";
    static constexpr const char* KEY_VALUE_SPLIT_FLAG = "^_^";
    enum class FileType { Image = 0, Text = 1 };

    // Reports a file's path and its bytes (absent when there are none).
    using FileResult = std::function<void(const std::string& path, std::optional<std::string> data)>;
    // Fetches a url and calls `done` on the main thread with success, the bytes and an error text.
    using Downloader = std::function<void(const std::string& url,
                                          std::function<void(bool ok, std::string bytes, std::string error)> done)>;

    // The cache folder, with a trailing "/".
    static std::string defFilePath;
    // By default a GET through the engine's HTTP layer (the scripted fake unless the settings name
    // a real backend); unset: downloads fail with a log line.
    static Downloader downloader;
    static Downloader DefaultDownloader();
    // Both statics back to their start, the default downloader included (a reset hook).
    static void Internal_Reset();

    explicit FileLRUCache(int capacity);
    ~FileLRUCache();
    FileLRUCache(const FileLRUCache&) = delete;
    FileLRUCache& operator=(const FileLRUCache&) = delete;

    // Ignored when either is empty or `value` is no plain file name.
    void set(const std::string& key, const std::string& value);
    std::string get(const std::string& key) const;
    std::vector<std::pair<std::string, std::string>> Entries() const;

    // Index writes wait a second after the last change, so a burst of downloads writes it once.
    void Update();
    void SaveIndex();
    bool IndexDirty() const { return indexDueMs_ >= 0; }

    void DownloadFile(const std::string& url, FileResult resultEvent);
    bool FileDownloaded(const std::string& url) const;
    static void LoadLocalFile(const std::string& filePath, const FileResult& resultEvent);

    // Index text ↔ entries. Entries without the separator, with an empty part or a value that is no plain file
    // name are skipped; a value written as a path keeps only its last part.
    static std::vector<std::pair<std::string, std::string>> ParseIndex(std::string_view text);
    static std::string FormatIndex(const std::vector<std::pair<std::string, std::string>>& entries);
    static bool IsPlainFileName(std::string_view name);

    int maxCapacity;
    int size = 0;

private:
    std::string PathOf(const std::string& name) const { return defFilePath + name; }

    std::list<std::pair<std::string, std::string>> list_;  // most recent first
    std::unordered_map<std::string, std::list<std::pair<std::string, std::string>>::iterator> cache;
    std::int64_t indexDueMs_ = -1;
    // Lets a download that finishes after the cache is gone see that it is.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
