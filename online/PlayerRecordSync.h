#pragma once

#include <memory>

class Person;

namespace game {

// The player model's exchange with a server player record, which the other save sections build: the snapshot
// an envelope carries, the merge shown by the save choice and the record applied when the cloud is chosen. Until
// they are built each answers nothing and logs its name once; the login apply and the envelope go on without them.
class PlayerRecordSync {
public:
    // The snapshot of the local player; null while not built.
    static std::shared_ptr<Person> GenerateSyncPerson();
    static void MergePlayerProgress(const Person& person);
    static void CheckPerson(const Person& person, bool isModifyLocalArchive);
};

}  // namespace game
