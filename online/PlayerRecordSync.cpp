/*
 * Looks the controller up anew on every call and forwards to the snapshot code, keeping no state
 * of its own.
 */
#include "online/PlayerRecordSync.h"

#include "controller/GameManager.h"
#include "persistence/PlayerSnapshot.h"
#include "persistence/SnapshotApply.h"
#include "protocol/Plane.pb.h"

namespace game {

std::shared_ptr<Person> PlayerRecordSync::GenerateSyncPerson() {
    GameManager* gm = GameManager::GetInstance();
    // A controller without its player model also gives null, so a caller has to test the result.
    if (!gm || !gm->mRunningData_) return nullptr;
    return std::make_shared<Person>(PlayerSnapshot::GenerateSyncPerson(*gm));
}

void PlayerRecordSync::MergePlayerProgress(Person& person) {
    if (GameManager* gm = GameManager::GetInstance()) SnapshotApply::MergePlayerProgress(*gm, &person);
}

void PlayerRecordSync::CheckPerson(const Person& person, bool isModifyLocalArchive) {
    if (GameManager* gm = GameManager::GetInstance()) SnapshotApply::CheckPerson(*gm, &person, isModifyLocalArchive);
}

}  // namespace game
