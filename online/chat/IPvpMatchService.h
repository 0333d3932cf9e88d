#pragma once

#include "ui/links/Link.h"

#include <string>

namespace game {

// The PvP transport: rooms, matchmaking, the exchange of participant records and the confirmation of a result.
class IPvpMatchService {
public:
    virtual ~IPvpMatchService() = default;
    // Joins (or makes) the friendly room of that name; false when there is no service.
    virtual bool JoinRoom(const std::string& roomName) = 0;
    // Asks for an opponent of the ladder; false when there is no service.
    virtual bool StartMatchmaking() = 0;
    virtual void CancelMatchmaking() = 0;
    // Sends the own record (the JSON form of the chat manager's GetSelfPvpInfo).
    virtual void SendRecord(const std::string& json) = 0;
    // Whether the service vouches for the outcome the records gave (isWin as seen by this side).
    virtual bool IsResultConfirmed(bool isWin) const = 0;
};

// The match service the game runs: this system has none, so it matches nobody, carries no record and confirms no
// result, and only a robot match (decided on this device) ever moves ladder points, wins or a prize. It is the
// link's answer while nothing else is bound (a test binds its own).
class NoPvpMatchService final : public IPvpMatchService {
public:
    bool JoinRoom(const std::string&) override { return false; }
    bool StartMatchmaking() override { return false; }
    void CancelMatchmaking() override {}
    void SendRecord(const std::string&) override {}
    bool IsResultConfirmed(bool) const override { return false; }
};

template <>
inline IPvpMatchService* Link<IPvpMatchService>::Null() {
    static NoPvpMatchService none;
    return &none;
}

inline IPvpMatchService& PvpMatchService() {
    return Link<IPvpMatchService>::Get();
}

}  // namespace game
