#pragma once

#include "online/net/Protocol.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

template <class T = void>
class NetResponse;

// What came back for a request (`NetResponse<>`): the raw reply wrapper (none on failure), the HTTP status and
// whether it timed out.
template <>
class NetResponse<void> {
public:
    NetResponse() = default;
    NetResponse(std::int64_t responseCode, bool timeOut) : ResponseCode(responseCode), IsTimeOut(timeOut) {}
    explicit NetResponse(std::string bytes) : data(Protocol<>::CreateBy(std::move(bytes))) {}
    NetResponse(std::string bytes, std::int64_t responseCode)
        : data(Protocol<>::CreateBy(std::move(bytes))), ResponseCode(responseCode) {}

    bool IsSuccess() const { return data != nullptr; }

    std::shared_ptr<IProtocol> data;
    std::int64_t ResponseCode = 0;
    bool IsTimeOut = false;
};

// A reply parsed as T (`NetResponse<T>`), with the raw record it was made from.
template <class T>
class NetResponse {
public:
    // Null when the record holds no bytes or they are not a T.
    static std::shared_ptr<NetResponse<T>> ConvertForm(const std::shared_ptr<NetResponse<>>& response) {
        if (!response || !response->data) return nullptr;
        const auto bytes = response->data->BuildPacket();
        if (!bytes) return nullptr;
        auto parsed = Protocol<T>::CreateBy(*bytes);
        if (!parsed) return nullptr;
        auto made = std::make_shared<NetResponse<T>>();
        made->data = std::move(parsed);
        made->resp = response;
        return made;
    }

    bool IsSuccess() const { return data && resp && resp->IsSuccess(); }
    bool IsTimeOut() const { return !data && resp && resp->IsTimeOut; }

    std::shared_ptr<Protocol<T>> data;
    std::shared_ptr<NetResponse<>> resp;
};

}  // namespace game
