#pragma once

#include <cstdint>
#include <string>

namespace game {

// The roots of the backend client: the game server (`Root`), the ranking and red-envelope server, the contact
// pages and the content server, all from the online settings. The request root follows the identity record's end
// point, but only an https end point on a host the settings allow; any other one is ignored for the settings'
// root.
class NetConfig {
public:
    static std::string contactUsUrl();
    static std::string contactUsUnreadMsgCountUrl();
    static std::string httpsAddr();
    static std::string Root() { return httpsAddr(); }
    static std::string rankAddr();
    static std::string abcUrlPrefix();

    static std::string RequestUrl();
    // The root and the request's path: `customPath` when set, else the send code's row of the path table; ranking
    // and red-envelope paths go to the ranking root.
    static std::string GetPath(int sendCode, const std::string& customPath);
    // The order-verification address; empty while there is no request root.
    static std::string PayUrl();
    // The first label of the request root's host ("api" of "https://api.example"), or "N".
    static std::string AddrPrefix();
    // "{root}/{application id}/{assetVersion}/": the root is the bundle manager's prefix when it has one, else the
    // content root.
    static std::string GetAbcUrlPrefix(std::uint32_t assetVersion);
};

}  // namespace game
