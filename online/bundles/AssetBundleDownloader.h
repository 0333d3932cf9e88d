#pragma once

#include "platform/engine/Routine.h"

#include <memory>
#include <string>

namespace engine {
class HttpRequest;
}  // namespace engine

namespace game {

// A plain GET usable as a wait step: it sends when made and waits until the request ends. Nothing creates it.
class AssetBundleDownloader : public engine::CustomYieldInstruction {
public:
    explicit AssetBundleDownloader(const std::string& url);
    ~AssetBundleDownloader() override;

    bool keepWaiting() const override;
    const std::shared_ptr<engine::HttpRequest>& request() const { return request_; }

private:
    std::shared_ptr<engine::HttpRequest> request_;
};

}  // namespace game
