#pragma once

#include <string>
#include <vector>

namespace game {

// The online services' configuration, from the "online" section of the project settings: the roots of the game
// server, the ranking server, the contact pages and the content server, the application id, the key-hash salt
// and the support address. All empty in the packaged game: no root, no request. The salt is a secret shared with
// the server; it is read here and never written to a log.
struct OnlineSettings {
    std::string requestRoot;
    std::string rankRoot;
    std::string contactUsUrl;
    std::string contactUsUnreadMsgCountUrl;
    std::string assetRoot;  // ends in the folder "/asset/online"
    std::string applicationId;
    std::string keyHashSalt;
    std::string supportEmail;
    // Hosts a server configuration's end point may name (https only).
    std::vector<std::string> endpointHosts;
    // The payment payload's cipher: a 32-character key text and the 16-byte vector as 32 hexadecimal digits;
    // secrets like the salt. With either missing no payload is enciphered or deciphered.
    std::string payloadKey;
    std::string payloadIv;
    // The product's billing app id handed to the SDK with every purchase.
    std::string billingAppId;
    // The subscription terms-of-use and privacy-policy pages (https only; empty: their buttons are hidden).
    std::string termsUrl;
    std::string privacyUrl;
    // The chat service's administrator accounts (empty: no chat sender is one).
    std::vector<std::string> chatAdminIds;
    // The name the chat shows for an administrator's messages.
    std::string chatAdminDisplayName;
    // The chat administration server's paths for the player cards and the administrator list (empty: not asked).
    std::string chatPlayerInfoPath;
    std::string chatAdminListPath;

    // Read once from the settings (a wrong-typed value logs a line and stays empty).
    static const OnlineSettings& Get();
    // Replaces them until the next engine reset (tests).
    static void Set(OnlineSettings settings);
    static void Internal_Reset();
};

}  // namespace game
