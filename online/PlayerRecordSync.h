#pragma once

#include <memory>

class Person;

namespace game {

// The player model's exchange with a server player record: the snapshot an envelope carries, the merge shown by
// the save choice (it also writes the local side's further progress into the record) and the record applied when
// the cloud is chosen. Without a controller each does nothing.
class PlayerRecordSync {
public:
    // The snapshot of the local player; null without a player model.
    static std::shared_ptr<Person> GenerateSyncPerson();
    static void MergePlayerProgress(Person& person);
    static void CheckPerson(const Person& person, bool isModifyLocalArchive);
};

}  // namespace game
