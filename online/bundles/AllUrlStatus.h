#pragma once

#include "online/bundles/UrlDownloadStatus.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Every address seen, in the status cache "VelkDownloadConfig.dat": {"urlStatusList": [{"urlName", "totalLength",
// "bFinished", "cacheName", "bSupportRange"}, ...]}. Text that does not read counts as no records.
class AllUrlStatus {
public:
    // The record of an address: the known one put back to Waiting, else a new one.
    std::shared_ptr<UrlDownloadStatus> AddUrl(const std::string& url, const std::string& version);
    void ResetPause();
    // MD5 of the text as 32 upper-case hexadecimal digits.
    static std::string CreateMD5(const std::string& input);

    std::string ToText();
    // False (no records kept) when the text is not a status cache.
    bool FromText(const std::string& text);

    std::vector<std::shared_ptr<UrlDownloadStatus>> urlStatusList;
    std::map<std::string, std::shared_ptr<UrlDownloadStatus>> urlStatusDict;
};

}  // namespace game
