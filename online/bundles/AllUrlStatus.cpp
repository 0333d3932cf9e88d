/*
 * Keeps one shared download record for each address and carries the records to and from JSON text.
 * The map urlStatusDict is the working set; urlStatusList is a copy of its pointers, refilled only
 * by ToText and FromText, so an address just added is missing from the list until one of them
 * runs.
 */
#include "online/bundles/AllUrlStatus.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace game {

std::shared_ptr<UrlDownloadStatus> AllUrlStatus::AddUrl(const std::string& url, const std::string& version) {
    (void)version;
    // A new address first gets a null pointer here, which the test below fills. A known one keeps
    // its length and finished flag and only goes back to Waiting.
    auto& record = urlStatusDict[url];
    if (!record) {
        record = std::make_shared<UrlDownloadStatus>();
        record->urlName = url;
        record->cacheName = UrlDownloadStatus::CacheNameOf(url);
    }
    record->currentStatus = UrlDownloadStatus::Status::Waiting;
    return record;
}

void AllUrlStatus::ResetPause() {
    for (auto& [url, record] : urlStatusDict)
        if (record->currentStatus == UrlDownloadStatus::Status::Pause)
            record->currentStatus = UrlDownloadStatus::Status::Waiting;
}

std::string AllUrlStatus::CreateMD5(const std::string& input) {
    std::string ascii = input;
    // Works on bytes, so a character of two UTF-8 bytes is hashed as two question marks.
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    std::string md5 = NimboSdk::CalculateMD5Hash(ascii);
    std::transform(md5.begin(), md5.end(), md5.begin(), [](unsigned char c) { return std::toupper(c); });
    return md5;
}

std::string AllUrlStatus::ToText() {
    urlStatusList.clear();
    for (const auto& [url, record] : urlStatusDict) urlStatusList.push_back(record);
    // The ordered type writes keys as inserted, where the plain one would sort them. The current
    // status is not written, so a loaded record starts with its default.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& r : urlStatusList) {
        nlohmann::ordered_json e = nlohmann::ordered_json::object();
        e["urlName"] = r->urlName;
        e["totalLength"] = r->totalLength;
        e["bFinished"] = r->bFinished;
        e["cacheName"] = r->cacheName;
        e["bSupportRange"] = r->bSupportRange;
        list.push_back(std::move(e));
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["urlStatusList"] = std::move(list);
    return doc.dump();
}

bool AllUrlStatus::FromText(const std::string& text) {
    // Cleared before parsing, so text that is refused leaves no records instead of the former
    // ones.
    urlStatusList.clear();
    urlStatusDict.clear();
    std::string error;
    const auto doc = engine::JsonText::Parse(text, &error);
    if (!doc || !doc->is_object() || !doc->contains("urlStatusList") || !(*doc)["urlStatusList"].is_array())
        return false;
    for (const auto& e : (*doc)["urlStatusList"]) {
        if (!e.is_object()) continue;
        auto r = std::make_shared<UrlDownloadStatus>();
        const auto url = e.find("urlName");
        if (url == e.end() || !url->is_string()) continue;
        r->urlName = url->get<std::string>();
        // A missing or wrongly typed field keeps the record's default and does not cost the entry.
        if (const auto v = e.find("totalLength"); v != e.end() && v->is_number_integer())
            r->totalLength = v->get<std::int64_t>();
        if (const auto v = e.find("bFinished"); v != e.end() && v->is_boolean()) r->bFinished = v->get<bool>();
        if (const auto v = e.find("bSupportRange"); v != e.end() && v->is_boolean()) r->bSupportRange = v->get<bool>();
        // The file name follows from the address; a stored one that differs names some other file and is refused.
        r->cacheName = UrlDownloadStatus::CacheNameOf(r->urlName);
        // An entry without a cacheName is accepted; one that is not a string or differs drops that
        // entry alone.
        if (const auto v = e.find("cacheName");
            v != e.end() && (!v->is_string() || v->get<std::string>() != r->cacheName))
            continue;
        // When an address occurs twice the later entry wins, and the list filled from the map
        // below holds it once.
        urlStatusDict[r->urlName] = r;
    }
    for (const auto& [url, record] : urlStatusDict) urlStatusList.push_back(record);
    return true;
}

}  // namespace game
