/*
 * Sends a GET when constructed, keeps a routine waiting until that request ends, and aborts it on
 * destruction even if others still hold it.
 */
#include "online/bundles/AssetBundleDownloader.h"

#include "platform/net/HttpRequest.h"

namespace game {

AssetBundleDownloader::AssetBundleDownloader(const std::string& url) : request_(engine::HttpRequest::Get(url)) {
    request_->SendWebRequest();
}

AssetBundleDownloader::~AssetBundleDownloader() {
    request_->Abort();
}

bool AssetBundleDownloader::keepWaiting() const {
    return !request_->isDone();
}

}  // namespace game
