#pragma once

#include "ui/links/Link.h"

#include <string>

namespace game {

// The PvP transport: rooms, matchmaking, the exchange of participant records and the confirmation of a result.
// There is none in this build: its null form matches nobody, carries no record and confirms no result, so only a
// robot match (decided on this device) ever moves ladder points, wins or a prize.
class IPvpMatchService {
public:
    virtual ~IPvpMatchService() = default;
    // Joins (or makes) the friendly room of that name; false when there is no service.
    virtual bool JoinRoom(const std::string& roomName) { return (void)roomName, false; }
    // Asks for an opponent of the ladder; false when there is no service.
    virtual bool StartMatchmaking() { return false; }
    virtual void CancelMatchmaking() {}
    // Sends the own record (the JSON form of the chat manager's GetSelfPvpInfo).
    virtual void SendRecord(const std::string& json) { (void)json; }
    // Whether the service vouches for the outcome the records gave (isWin as seen by this side).
    virtual bool IsResultConfirmed(bool isWin) const { return (void)isWin, false; }
};

inline IPvpMatchService& PvpMatchService() {
    return Link<IPvpMatchService>::Get();
}

}  // namespace game
