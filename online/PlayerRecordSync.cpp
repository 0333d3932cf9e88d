#include "online/PlayerRecordSync.h"

#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

#include <set>
#include <string>

namespace game {
namespace {

void Note(const char* operation) {
    static std::set<std::string> noted;
    if (noted.insert(operation).second) engine::Log::Debugf("{}: not built yet, nothing done", operation);
}

}  // namespace

std::shared_ptr<Person> PlayerRecordSync::GenerateSyncPerson() {
    Note("GameManager.GenerateSyncPerson");
    return nullptr;
}

void PlayerRecordSync::MergePlayerProgress(const Person&) {
    Note("GameRunningData.MergePlayerProgress");
}

void PlayerRecordSync::CheckPerson(const Person&, bool) {
    Note("GameRunningData.CheckPerson");
}

}  // namespace game
