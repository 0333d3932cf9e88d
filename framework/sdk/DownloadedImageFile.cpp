/*
 * Supplies the naming and address checks for pictures from the network, using pure functions that
 * touch neither disk nor network.
 */
#include "framework/sdk/DownloadedImageFile.h"

#include "framework/sdk/NimboSdk.h"

#include <algorithm>

namespace game {

std::string DownloadedImageFile::NameFor(std::string_view url) {
    return NimboSdk::CalculateMD5Hash(url);
}

bool DownloadedImageFile::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' ||
               c == '-';
    });
}

bool DownloadedImageFile::IsHttps(std::string_view url) {
    constexpr std::string_view kHttps = "https://";
    return url.size() > kHttps.size() && url.substr(0, kHttps.size()) == kHttps;
}

}  // namespace game
