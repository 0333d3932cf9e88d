#pragma once

#include "platform/net/HttpBackend.h"

#include <memory>
#include <vector>

namespace engine {

// Real requests through libcurl's multi interface, driven from the frame: Poll moves every
// transfer as far as it can without blocking. Certificates and host names are verified; redirects
// are followed to https addresses only.
class CurlHttp final : public HttpBackend {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Start(const std::shared_ptr<HttpRequest>& request) override;
    void Poll() override;
    void Abort(HttpRequest& request) override;
    void Clear() override;

    struct Transfer;  // one easy handle and its request

private:
    void Remove(Transfer& t);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
